/*
 * Answers a tap with one of three acts, chosen by a field. Flying away and the animation switch
 * the collider off first, so that a second tap can't start them again, while the wobble can be
 * repeated. The flight combines tweens for turn, size and height with a sideways drift added in
 * OnUpdate, and ends by destroying the object.
 */
#include "game/circus/circus_baloon_fan_element.h"

#include <cmath>

#include "engine/engine.h"

namespace {

constexpr float kSwollenScale = 1.5f;
constexpr float kLeanDegrees = 5;
constexpr float kTumbleDegrees = 10;
constexpr float kWobbleDegrees = 15;
// Above the top of the screen.
constexpr float kSkyHeight = 7;
// About a tenth of a unit a second.
constexpr float kDriftReach = 0.02f;
constexpr float kDriftRate = 5;

}  // namespace

void CircusBaloonFanElement::ListFields(Fields& fields) {
  fields.Optional("action", _action);
  fields.Optional("blowingTime", _blowingTime);
  fields.Optional("flyingOutTime", _flyingOutTime);
  fields.Optional("shakingTime", _shakingTime);
}

void CircusBaloonFanElement::OnPress() {
  switch (_action) {
    case Action::ACTION_BLOW:
      return BlowOut();
    case Action::ACTION_SHAKE:
      return Shake();
    case Action::ACTION_ANIMATION:
      return Animate();
  }
}

void CircusBaloonFanElement::OnUpdate() {
  // In a frame of 1/60 s the sine of 5/60 is about 0.083, which gives a step of some 0.0017, or
  // 0.1 over sixty frames.
  if (_flyingAway) Self().SetX(Self().Position().x + kDriftReach * std::sin(kDriftRate * Frame::Delta(Clock::Game)));
}

void CircusBaloonFanElement::BlowOut() {
  Self().Get<Collider>().SetEnabled(false);
  _flyingAway = true;
  TurnTo(*this, kLeanDegrees, _blowingTime);
  // Spans both stages of the sequence below: 2 + 10 = 12 seconds with the default times.
  ShakeTurn(*this, kTumbleDegrees, _blowingTime + _flyingOutTime, {.vibrato = 2, .fades = false});
  StartSequence()
      .Then(ScaleTo(*this, kSwollenScale, _blowingTime))
      .Then(MoveYTo(*this, kSkyHeight, _flyingOutTime).Ease(Ease::InCubic))
      .ThenCall([this] { Self().Destroy(); });
}

void CircusBaloonFanElement::Shake() {
  // Finishes the wobble in progress, so that the new one starts from the resting angle and quick
  // taps don't leave the toy askew.
  _shakerTween.Complete();
  _shakerTween = PunchTurn(*this, kWobbleDegrees, _shakingTime, {.vibrato = 1});
}

void CircusBaloonFanElement::Animate() {
  Self().Get<Collider>().SetEnabled(false);
  Self().Get<Animator>().PlayState("fanAnim");
}
