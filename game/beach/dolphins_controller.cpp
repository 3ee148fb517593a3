/*
 * Runs a chain of swims: StartDolphin draws a dolphin, moves it, and schedules both its return
 * home and the next swim.
 */
#include "game/beach/dolphins_controller.h"

#include "engine/animation/animator.h"
#include "engine/content/fields.h"

void DolphinsController::ListFields(Fields& fields) {
  fields.Required("dolphinsOnScene", _dolphinsOnScene);
  fields.Optional("time", _time);
  fields.Optional("distance", _distance);
  fields.Optional("minDelay", _minDelay);
  fields.Optional("maxDelay", _maxDelay);
}

void DolphinsController::OnCreate() { _dolphins = Extensions::RandomList<Handle<Object>>(_dolphinsOnScene); }

void DolphinsController::StartDolphin() {
  const Handle<Object> dolphin = _dolphins.Get();
  const Vec2 home = dolphin->Position();
  // It swims towards the other side: with a distance of 20, from x = 10 to -10, or from -10 to 10.
  MoveXTo(*dolphin, home.x > 0 ? home.x - _distance : home.x + _distance, _time).Ease(Ease::Linear);
  dolphin->FindInTree<Animator>()->PlayState("delfin 0001", 0);

  // By default a swim lasts 10 seconds and this comes after 15 to 20, so the jump home follows the
  // swim's end.
  After(Random::Float(_minDelay, _maxDelay), Clock::Game, [this, dolphin, home] {
    dolphin->SetPosition(home);
    StartDolphin();
  });
}
