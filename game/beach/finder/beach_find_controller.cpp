/*
 * Runs the beach's search for hidden items on top of the panel finder. OnCreate registers seven
 * kinds, each with its pool, logo and counter, and OnStart plays the introduction and starts the
 * count that opens the search. Touches then pass through TouchController, which leaves the
 * decision to the base class and answers refused items itself. The bird calls keep renewing
 * themselves until OnSearchEnded stops them.
 */
#include "game/beach/finder/beach_find_controller.h"

#include "engine/engine.h"
#include "engine/ui/label.h"
#include "game/core/sound/audio_player.h"

namespace {

// Both places share the same x, so the timer moves straight up and down, by 127 units.
constexpr Vec2 kTimerHidden{367, 116};
constexpr Vec2 kTimerShown{367, -11};
constexpr Vec2 kPanelShown{153, -5.2f};
constexpr float kFreeRadius = 0.5f;
constexpr float kFlightSpeed = 14;
constexpr float kPunchDuration = 1;

}  // namespace

void BeachFindController::ListFields(Fields& fields) {
  PanelFinderController::ListFields(fields);
  fields.Required("ballPool", _ballPool);
  fields.Required("ballLogo", _ballLogo);
  fields.Required("bucketPool", _bucketPool);
  fields.Required("bucketLogo", _bucketLogo);
  fields.Required("circlePool", _circlePool);
  fields.Required("circleLogo", _circleLogo);
  fields.Required("hatPool", _hatPool);
  fields.Required("hatLogo", _hatLogo);
  fields.Required("shellPool", _shellPool);
  fields.Required("shellLogo", _shellLogo);
  fields.Required("shipPool", _shipPool);
  fields.Required("shipLogo", _shipLogo);
  fields.Required("shovelPool", _shovelPool);
  fields.Required("shovelLogo", _shovelLogo);
}

void BeachFindController::OnCreate() {
  OpenHud(kTimerHidden, kTimerShown);
  _foundMovingSpeed = kFlightSpeed;
  // Every logo needs a child "count" that carries a Label.
  const auto add = [this](ItemsToFind kind, const Object& pool, Object& logo) {
    AddKind(kind, pool, logo, logo.Child("count").Get<Label>());
  };
  add(ItemsToFind::BEACH_BALL, *_ballPool, *_ballLogo);
  add(ItemsToFind::BEACH_BUCKET, *_bucketPool, *_bucketLogo);
  add(ItemsToFind::BEACH_CIRCLE, *_circlePool, *_circleLogo);
  add(ItemsToFind::BEACH_HAT, *_hatPool, *_hatLogo);
  add(ItemsToFind::BEACH_SHELL, *_shellPool, *_shellLogo);
  add(ItemsToFind::BEACH_SHIP, *_shipPool, *_shipLogo);
  add(ItemsToFind::BEACH_SHOVEL, *_shovelPool, *_shovelLogo);
  KeepCandidatesInSight(Camera::Main().Size());
  InitFindTypeObjects(_objectsToFind, kFreeRadius);
}

void BeachFindController::OnStart() {
  AudioPlayer& audio = AudioPlayer::Instance();
  audio.Play("Zvyk morya", 0, 0.4f, true);
  // Leaves a pause of 0.3 seconds between the two lines: after a first line of 4 seconds, the
  // second starts at 4.3.
  After(audio.PlaySpeech("zb-53") + 0.3f, Clock::Game, [] { AudioPlayer::Instance().PlaySpeech("zb-54"); });
  CallBirds();
  StartCount(kPanelShown).OnComplete([this] { BeginSearch(); });
}

void BeachFindController::CallBirds() {
  AudioPlayer::Instance().Play("Ptizu", 0, 0.3f);
  // Each call books the next, so killing the latest booking ends the whole chain.
  _nextBirdCall = After(static_cast<float>(Random::Int(8, 10)), Clock::Game, [this] { CallBirds(); });
}

// Touches on objects without the scene's prefix get an empty tween and no sound.
Tween BeachFindController::TouchController(Collider& touched, FindItems& kinds) {
  const std::string name = Text::Lower(touched.Self().Name());
  if (!HasScenePrefix(name)) return {};
  AudioPlayer::Instance().Play("sand_tap");
  const Tween accepted = PanelFinderController::TouchController(touched, kinds);
  // A dead tween means that the base class did not take the item; only a name that belongs to one
  // of the kinds earns the refusal.
  if (!accepted.IsAlive() && IsObjectOfSomeFindType(name, kinds)) Refuse(touched);
  return accepted;
}

void BeachFindController::Refuse(Collider& touched) {
  Object& item = touched.Self();
  // It may still be settling from a hint, and a swell ends at the size at which it began.
  Tweens::CompleteOn(item);
  // Further taps cannot start a second swell on top of this one. The search may end meanwhile, so
  // the collider comes back only if it is still on.
  touched.SetEnabled(false);
  Swell(item, item.Scale() * 0.3f, kPunchDuration).OnComplete([this, &touched] { touched.SetEnabled(IsSearching()); });
  FinderRules::SayAlreadyFound();
}

Tween BeachFindController::FindingItemObject(float itemMovingSpeed) {
  return SwellAndFly(_currentFindingObject->Scale() + 0.15f, kPunchDuration, itemMovingSpeed);
}

void BeachFindController::OnSearchEnded() {
  _nextBirdCall.Kill();
  ShowPopUp();
}
