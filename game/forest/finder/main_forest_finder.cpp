#include "game/forest/finder/main_forest_finder.h"

#include "engine/engine.h"
#include "game/core/finding/finder_rules.h"
#include "game/core/sound/audio_player.h"

namespace {

// Whatever the frame's time.
constexpr float kDriftPerFrame = 0.015f;
// The least percentages found for one, two and three stars.
constexpr std::array kStarThresholds{1, 30, 87};

}  // namespace

MainForestFinder::MainForestFinder()
    : ForestFinderBase(
          {.lastType = ItemsToFind::FOREST_PLEUROTUS, .focusY = -1.1f, .panelLead = 1.5f, .foundmovingspeed = 5}) {}

float MainForestFinder::Drift() const { return kDriftPerFrame; }

void MainForestFinder::OnPressed() {
  if (const Handle<Collider> touched = FinderRules::PressedCollider()) Pick(*touched);
}

Handle<FindItemObject> MainForestFinder::TypeNamedIn(std::string_view name, FindItems& types) const {
  return GetFindTypeByObjectName(name, types);
}

void MainForestFinder::Wobble(Object& object) {
  // It can be tapped while it wobbles, and must not keep the size of that moment.
  Tweens::CompleteOn(object);
  Punch(object);
}

float MainForestFinder::Announce(std::string_view line) { return AudioPlayer::Instance().Play(line); }

void MainForestFinder::Remark(std::string_view line) {
  if (!AudioPlayer::Instance().IsSoundPlaying()) Announce(line);
}

int MainForestFinder::SetStarsCount(int foundObjectsCount, int targetObjectsCount) const {
  const int percent = foundObjectsCount * 100 / targetObjectsCount;
  return static_cast<int>(std::ranges::count_if(kStarThresholds, [&](int least) { return percent >= least; }));
}
