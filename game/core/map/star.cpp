/*
 * Shows the state of one game's star and runs its bounce, a short sequence that starts itself
 * again until a stop is asked for.
 */
#include "game/core/map/star.h"

#include "engine/engine.h"
#include "framework/core/scenes/scene_loader.h"

namespace {

constexpr Vec2 kPunchScale{0.19f, 0.19f};
constexpr Vec2 kPunchPosition{0, 0.1f};
constexpr float kPunchTime = 0.9f;
constexpr Swing kBounceSwing{.vibrato = 1};

}  // namespace

void Star::ListFields(Fields& fields) {
  fields.Required("type", _type);
  fields.Optional("activeSprite", _activeSprite);
  fields.Optional("inActiveSprite", _inActiveSprite);
  fields.Required("doneMark", _doneMark);
  fields.Required("nextMark", _nextMark);
}

void Star::SetActive(bool isActive) {
  Self().Get<Collider>().SetEnabled(isActive);
  Self().Get<Sprite>().Show(isActive ? _activeSprite : _inActiveSprite);
}

void Star::SetFinished(bool isFinished) { _doneMark->SetOn(isFinished); }

void Star::StartBounce() {
  _isInStopBounceQueue = false;
  // A running bounce is kept. Clearing the flag above is enough to call off a stop that was still
  // waiting.
  if (_bounce.IsAlive()) return;

  _nextMark->SetOn(true);
  _bounce = StartSequence()
                .Then(PunchPosition(*this, kPunchPosition, kPunchTime, kBounceSwing))
                .With(PunchScale(*this, kPunchScale, kPunchTime, kBounceSwing));
  // The flag is read only here, at the end of a round, so the star always stops in its resting
  // pose.
  _bounce.OnComplete([this] { _isInStopBounceQueue ? _nextMark->SetOn(false) : StartBounce(); });
}

void Star::OnClicked() {
  // The stop has to come before Complete, or the end of the round would start another bounce under
  // the punch.
  StopBounce();
  _bounce.Complete();
  PunchScale(*this, kPunchScale, kPunchTime);
  Mirel::SceneLoader::SwitchToScene(scene);
}
