/*
 * Supplies this forest's own behaviour to the hooks of ForestFinderBase: drift, touch, sounds,
 * wobble and the count of stars. A press is sorted by the touched object's name into a find, a
 * bush to shake or the owl. The wobble and the owl both switch a collider off while they animate
 * and on again at the end.
 */
#include "game/forest/finder/new_forest_find_controller.h"

#include "engine/engine.h"
#include "game/core/finding/finder_rules.h"
#include "game/core/helpers/extensions.h"
#include "game/core/sound/audio_player.h"
#include "game/forest/finder/bush.h"
#include "game/forest/finder/forest_find_item.h"

namespace {

// Units a second.
constexpr float kDriftSpeed = 0.4f;

}  // namespace

NewForestFindController::NewForestFindController()
    : ForestFinderBase(
          {.lastType = ItemsToFind::FOREST_LYCOPERDON, .focusY = -1.4f, .panelLead = 0, .foundmovingspeed = 7}) {}

void NewForestFindController::ListFields(Fields& fields) {
  ForestFinderBase::ListFields(fields);
  fields.Required("fallingCollider", _fallingCollider);
}

void NewForestFindController::OnCreate() {
  // The items go first, so that the creation step of the base class finds them initialised.
  for (const Handle<ForestFindItem>& item : Self().AllInTree<ForestFindItem>()) item->InitItemObject();
  ForestFinderBase::OnCreate();
}

void NewForestFindController::OnStart() {
  _birds.SingSoon();
  ForestFinderBase::OnStart();
}

void NewForestFindController::OnUpdate() {
  // The birds stop with the end of the game, while the base class goes on being updated.
  if (!HasEnded()) _birds.Update();
  ForestFinderBase::OnUpdate();
}

float NewForestFindController::Drift() const { return kDriftSpeed * Frame::Delta(); }

void NewForestFindController::OnPressed() {
  const Handle<Collider> touched = FinderRules::PressedCollider();
  if (!touched) return;
  const Object& object = touched->Self();
  // The first match wins, so a name with both "FOREST" and "bush" in it counts as a find. A name
  // that matches none of the three is ignored.
  if (Text::Contains(object.Name(), "FOREST")) {
    Pick(*touched);
  } else if (Text::Contains(object.Name(), "bush")) {
    object.Get<Bush>().TouchBush();
  } else if (Text::Contains(object.Name(), "owl")) {
    StartleOwl(*touched);
  }
}

Handle<FindItemObject> NewForestFindController::TypeNamedIn(std::string_view name, FindItems& types) const {
  return GetFindTypeByEnum(name, types);
}

void NewForestFindController::OnForestThingTouched() { AudioPlayer::Instance().Play("barry_tap", 0, 0.5f); }

void NewForestFindController::Wobble(Object& object) {
  const Handle<CircleCollider> collider = object.Get<CircleCollider>();
  // With the collider off, a second tap cannot start another punch from a half-changed size. It
  // has to come back on at the end, or the object would stay untouchable.
  collider->SetEnabled(false);
  Punch(object).OnComplete([collider] { collider->SetEnabled(true); });
}

void NewForestFindController::OnFlightBegun() {
  // The sound is held back until the punch has had its time.
  After(kPunchDuration, Clock::Real, [] { AudioPlayer::Instance().Play("Zvyk zaleta", 0, 0.7f); });
}

void NewForestFindController::OnTypeFound() { AudioPlayer::Instance().Play("galochka"); }

float NewForestFindController::Announce(std::string_view line) { return AudioPlayer::Instance().PlaySpeech(line); }

void NewForestFindController::Remark(std::string_view line) { AudioPlayer::Instance().PlaySpeechIfNotPlaying(line); }

int NewForestFindController::SetStarsCount(int foundObjectsCount, int targetObjectsCount) const {
  return FinderRules::StarsFor(foundObjectsCount, targetObjectsCount);
}

void NewForestFindController::StartleOwl(Collider& owl) {
  Animator& animator = owl.Self().Get<Animator>();
  animator.PlayState("touched_owl");
  AudioPlayer::Instance().Play("owl");
  // The owl takes no touches until its startled clip has run out, so the clip is not restarted
  // halfway.
  owl.SetEnabled(false);
  After(Extensions::GetCurrentClipLength(animator, "touched_owl"), Clock::Real, [owl = Handle(owl)] {
    owl->SetEnabled(true);
    owl->Self().Get<Animator>().PlayState("owl_idle");
  });
}
