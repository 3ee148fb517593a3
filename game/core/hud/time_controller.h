#pragma once

#include "engine/base/event.h"
#include "engine/scene/component.h"

class Image;

// The one countdown. It outlives the scenes, so that a kitchen can go on with the count of its counter.
// Positions are from the middle of the screen's top edge, in pixels of a 1280x720 screen; from y 115 up it is hidden.
// Fields: `dial`, `arrow`, `mainObject`.
class TimeController : public Component {
 public:
  static TimeController& Instance();

  // Raised in the frame after the time ran out, or inside StartCount or Continue if there is none to begin with.
  Event<> TimeIsOverEvent;

  // Switches it on at that place, with a full dial or with what is left of the last count.
  void ActivateTimer(Vec2 startTimerPosition, bool continueTimer = false);
  // Ends the count without the event. The ticking goes on until StopCount or HideTimer.
  void DeactivateTimer();

  void ShowTimer(Vec2 endTimerPosition, float activatingTime = 1);
  // Silences the ticking, but the count goes on.
  void HideTimer(Vec2 startTimerPosition, float activatingTime = 1);

  void StartCount(int seconds);
  void Continue();
  // Keeps the time left, and raises nothing.
  void StopCount();

  // In seconds of game time; 0 once the count has run out.
  float LeftTime() const { return _leftTime; }
  void SetLeftTime(float seconds) { _leftTime = seconds; }
  // The share of the time that the dial shows as left, from 1 down to 0.
  float TimeToArrowAngle() const;
  void SetTimeToArrowAngle(float share);

  void ListFields(Fields& fields) override;

 private:
  void SlideTo(Vec2 position, float seconds);
  void BeginCount(bool continued);
  Routine Count(bool continued);
  float ShareLeft() const;

  Handle<Image> _dial;
  Handle<Object> _arrow;
  Handle<Object> _mainObject;

  Tween _slide;
  float _leftTime = 0;
  float _overallTime = 0;
};
