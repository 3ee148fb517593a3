/*
 * Turns finger travel into dough size, with the rolling pin as decoration. Appear must finish
 * before the dough can be touched, RollDoughBySwipe adds growth with each move, and reaching the
 * limit lifts the pin, hides the dough and raises `RolledOut`.
 */
#include "game/cafe/pizza/dough_roller.h"

#include "engine/engine.h"
#include "game/core/sound/audio_player.h"

namespace Fendrel::Controllers {

namespace {

constexpr float kBallScale = 0.22f;
constexpr float kRolledOutScale = 0.58f;
// Growing from 0.22 to 0.58 takes 0.36 / 0.005 = 72 world units of travel, in any direction.
constexpr float kGrowthAUnit = 0.005f;
constexpr float kAppearSeconds = 0.5f;

constexpr Vec2 kPassStart{1.32f, -0.7f};
constexpr float kPassEndY = 2.7f;
constexpr float kPassSeconds = 1;
constexpr float kFadeSeconds = 1;
constexpr char kRollingSound[] = "testo";

}  // namespace

void DoughRoller::ListFields(Fields& fields) { fields.Required("rollingPin", _rollingPin); }

void DoughRoller::Appear(const Action& ready) {
  Self().SetOn(true);
  ScaleTo(*this, kBallScale, kAppearSeconds).Ease(Ease::Linear).OnComplete([this, ready] {
    Self().Get<Collider>().SetEnabled(true);
    ready();
  });
}

void DoughRoller::RollDoughBySwipe(Vec2 move) {
  Self().SetScale(Self().Scale() + kGrowthAUnit * glm::length(move));
  if (move.y != 0) {
    // `std::exchange` returns the old flag, so the fade starts once a touch, and a pass only when
    // none is running.
    if (!std::exchange(_showOne, true)) FadePin(1);
    if (!std::exchange(_moveOne, true)) MoveRollingPin();
  }
  if (Self().Scale().x < kRolledOutScale) return;
  LiftPin();
  Self().SetOn(false);
  RolledOut.Raise();
}

void DoughRoller::LiftPin() {
  _showOne = _moveOne = false;
  _pass.Kill();
  FadePin(0);
  AudioPlayer::Instance().Stop(kRollingSound);
}

void DoughRoller::MoveRollingPin() {
  AudioPlayer::Instance().PlayIfNotPlaying(kRollingSound, true);
  _rollingPin->Self().SetPosition(kPassStart);
  _pass = MoveYTo(*_rollingPin, kPassEndY, kPassSeconds).Ease(Ease::Linear).OnComplete([this] {
    AudioPlayer::Instance().Stop(kRollingSound);
    _moveOne = false;
  });
}

void DoughRoller::FadePin(float alpha) {
  // The former fade is dropped so that two do not pull the alpha in different directions.
  _fade.Kill();
  _fade = FadeTo(*_rollingPin, alpha, kFadeSeconds);
}

}  // namespace Fendrel::Controllers
