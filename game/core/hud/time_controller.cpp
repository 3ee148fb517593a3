/*
 * Runs a countdown and shows it on a dial with an arrow. StartCount or Continue starts one routine
 * that, frame by frame, takes time off, turns the dial and finally raises the event. Sliding the
 * timer in or out is separate from counting: it moves the object and leaves the time alone.
 */
#include "game/core/hud/time_controller.h"

#include <algorithm>

#include "engine/ui/image.h"
#include "framework/audio/audio_controller.h"
#include "game/core/hud/kept_instance.h"
#include "game/core/sound/audio_player.h"

namespace {

constexpr char kTick[] = "Timer";
constexpr float kTickVolume = 0.15f;
constexpr float kTickPitch = 0.6f;

}  // namespace

TimeController& TimeController::Instance() {
  return KeptInstance<TimeController>("Game/Prefabs/Canvas_Timer", "TimeController");
}

void TimeController::ActivateTimer(Vec2 startTimerPosition, bool continueTimer) {
  SetTimeToArrowAngle(continueTimer ? ShareLeft() : 1);
  Self().SetOn(true);
  _slide.Kill();
  _mainObject->SetLocalPosition(startTimerPosition);
}

// The time left stays as it was, so ActivateTimer with `continueTimer` can show it again and
// Continue can count on from it.
void TimeController::DeactivateTimer() {
  Self().SetOn(false);
  SetTimeToArrowAngle(1);
}

void TimeController::ShowTimer(Vec2 endTimerPosition, float activatingTime) {
  SlideTo(endTimerPosition, activatingTime);
}

void TimeController::HideTimer(Vec2 startTimerPosition, float activatingTime) {
  AudioPlayer::Instance().Stop(kTick);
  SlideTo(startTimerPosition, activatingTime);
}

void TimeController::SlideTo(Vec2 position, float seconds) {
  // A slide still under way is ended first, or two tweens would move the same object.
  _slide.Kill();
  _slide = MoveLocalTo(*_mainObject, position, seconds);
  AudioPlayer::Instance().Play("Zvyk zaleta");
}

void TimeController::StartCount(int seconds) {
  _leftTime = _overallTime = static_cast<float>(seconds);
  BeginCount(false);
}

void TimeController::Continue() {
  Self().SetOn(true);
  BeginCount(true);
}

void TimeController::StopCount() {
  AudioPlayer::Instance().Stop(kTick);
  StopRoutines();
}

void TimeController::BeginCount(bool continued) {
  // Without this, a second count would run beside the first and the time would pass twice as fast.
  StopRoutines();
  Mirel::AudioController::Play({kTick}).Volume(kTickVolume).Pitch(kTickPitch).Loop(true).Start();
  Run(Count(continued));
}

Routine TimeController::Count(bool continued) {
  while (_leftTime > 0) {
    // A count that has run out reads 0, not what its last frame overshot.
    _leftTime = std::max(_leftTime - Frame::Delta(), 0.f);
    SetTimeToArrowAngle(ShareLeft());
    co_await Wait::NextFrame();
  }
  if (continued) _leftTime = _overallTime = 0;
  TimeIsOverEvent.Raise();
}

float TimeController::ShareLeft() const { return _overallTime > 0 ? _leftTime / _overallTime : 0; }

float TimeController::TimeToArrowAngle() const { return 1 - _dial->Amount(); }

// With 30 of 40 seconds left the share is 0.75: the dial's amount becomes 0.25 and the arrow turns
// to 270.
void TimeController::SetTimeToArrowAngle(float share) {
  _dial->SetAmount(1 - share);
  _arrow->SetTurn(share * 360);
}

void TimeController::ListFields(Fields& fields) {
  fields.Required("dial", _dial);
  fields.Required("arrow", _arrow);
  fields.Required("mainObject", _mainObject);
}
