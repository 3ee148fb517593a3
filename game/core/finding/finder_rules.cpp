/*
 * Holds the rules for presses, stars, screen shape, praise and hint timing; only HintClock keeps
 * state between calls.
 */
#include "game/core/finding/finder_rules.h"

#include <cmath>

#include "engine/engine.h"
#include "game/core/sound/audio_player.h"

namespace FinderRules {
namespace {

constexpr float kShareForAStar = 0.3f;
constexpr float kNarrowAspectInTenths = 12;
constexpr float kTimeWithoutFound = 8;

}  // namespace

Handle<Collider> PressedCollider() { return Pointer::Pressed() ? Collider::At(Pointer::WorldPosition()) : nullptr; }

void DisableCircleColliders() {
  for (const Handle<CircleCollider>& collider : World::All<CircleCollider>()) {
    const Object& object = collider->Self();
    if (object.IsActive() && object.HomeScene() == World::ActiveScene()) collider->SetEnabled(false);
  }
}

// Rounds to the nearest star: 5 of 10 gives 1.67 and so two, 8 of 10 gives 2.67 and so three. The
// clamp still grants one star when nothing was found.
int StarsFor(int foundObjectsCount, int targetObjectsCount) {
  const float share = static_cast<float>(foundObjectsCount) / static_cast<float>(targetObjectsCount);
  return std::clamp(ToInt(std::nearbyint(share / kShareForAStar)), 1, 3);
}

// By default nearbyint rounds halves to even, so 5:4 gives 12.5, then 12, and is narrow; 4:3 gives
// 13 and is not.
bool IsNarrow(float aspect) { return std::nearbyint(aspect * 10) <= kNarrowAspectInTenths; }

void SayWellDone() { AudioPlayer::Instance().PlaySpeechIfNotPlaying(Random::Pick(kWellDone)); }

void SayAlreadyFound() { AudioPlayer::Instance().PlaySpeechIfNotPlaying(Random::Pick(kAlreadyFound)); }

void HintClock::Restart() { _since = Frame::Now(); }

bool HintClock::Strikes() {
  if (!_since || Frame::Now() <= *_since + kTimeWithoutFound) return false;
  Restart();
  return true;
}

}  // namespace FinderRules
