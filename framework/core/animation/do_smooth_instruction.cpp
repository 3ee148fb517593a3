/*
 * Moves a value towards its target once a frame and reports each position. The float form keeps
 * its number in the x of a Vec2, so both constructors feed the same stepping code. The setters
 * must come before Play, which copies the object into the routine.
 */
#include "framework/core/animation/do_smooth_instruction.h"

#include <utility>

namespace Mirel {

DoSmoothInstruction::DoSmoothInstruction(float current, float target, float duration,
                                         std::function<void(float)> onChange)
    : DoSmoothInstruction(Vec2(current, 0), Vec2(target, 0), duration, [report = std::move(onChange)](Vec2 value) {
        if (report) report(value.x);
      }) {}

DoSmoothInstruction::DoSmoothInstruction(Vec2 current, Vec2 target, float duration, std::function<void(Vec2)> onChange)
    : _startValue(current),
      _current(current),
      _target(target),
      _speed(duration > 0 ? glm::distance(current, target) / duration : 0),
      _onChange(std::move(onChange)) {}

DoSmoothInstruction& DoSmoothInstruction::OnComplete(Action callback) {
  if (callback) _complete.push_back(std::move(callback));
  return *this;
}

DoSmoothInstruction& DoSmoothInstruction::SetUnscaleTime(bool unscale) {
  _clock = unscale ? Clock::Real : Clock::Game;
  return *this;
}

DoSmoothInstruction& DoSmoothInstruction::SetLoop(int loopCount, bool likeYoyo) {
  // Holds the runs after the first: 3 becomes 2, both 0 and 1 play once, and a negative count
  // stays negative and so never runs out.
  _furtherRuns = loopCount > 0 ? loopCount - 1 : loopCount;
  _likeYoyo = likeYoyo;
  return *this;
}

Routine DoSmoothInstruction::Steps(DoSmoothInstruction self) {
  while (self.Step()) co_await Wait::NextFrame();
  for (const Action& callback : self._complete) callback();
}

bool DoSmoothInstruction::Step() {
  _current = _speed > 0 ? StepTowards(_current, _target, _speed * Frame::Delta(_clock)) : _target;
  if (_onChange) _onChange(_current);
  if (_current != _target) return true;
  if (_furtherRuns == 0) return false;
  if (_furtherRuns > 0) --_furtherRuns;
  // From 0 to 1, the swap makes 1 the start and 0 the target, so the next run sets out from where
  // this one ended.
  if (_likeYoyo && _speed > 0) std::swap(_startValue, _target);
  _current = _startValue;
  return true;
}

}  // namespace Mirel
