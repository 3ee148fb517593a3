/*
 * Draws attention to one button at a time, with an endless pulse and, after five idle seconds, a
 * tapping finger.
 */
#include "game/fair/candy/sweet_hint.h"

#include "engine/scene/object.h"

namespace {

constexpr float kIdleSeconds = 5;
constexpr float kPulseShare = 0.15f;
constexpr float kPulseSeconds = 1;

}  // namespace

void SweetHint::PointAt(Object& button) {
  Stop();
  _button = button;
  _restScale = button.Scale();
  PunchScale(button, kPulseShare * _restScale, kPulseSeconds, {.vibrato = 0, .elasticity = 0})
      .Ease(Ease::Linear)
      .Loops(kForever);
  NoteTouch();
}

void SweetHint::Stop() {
  KillTweens();
  _tipFinger.Stop();
  // The pulse may be cut off mid-swing. Without this, a later PointAt would record the swollen
  // scale as the resting one.
  if (_button) _button->SetScale(_restScale);
  _button = nullptr;
}

void SweetHint::NoteTouch() {
  if (!_button) return;
  _tipFinger.Stop();
  _tipsTween.Kill();
  _tipsTween = After(kIdleSeconds, Clock::Game, [this] { _tipFinger.Play(Tap(_button).SetLoops(kForever)); });
}
