#pragma once

#include <functional>
#include <vector>

#include "engine/base/callback.h"
#include "engine/base/math.h"
#include "engine/time/routine.h"

namespace Mirel {

// Moves a value at a constant speed. It is a routine and no tween, so pausing all tweens leaves it running.
//
//   Run(DoSmoothInstruction(0.f, 1.f, 0.5f, show).SetUnscaleTime(true).Play());
class DoSmoothInstruction {
 public:
  DoSmoothInstruction(float current, float target, float duration, std::function<void(float)> onChange);
  DoSmoothInstruction(Vec2 current, Vec2 target, float duration, std::function<void(Vec2)> onChange);

  DoSmoothInstruction& OnComplete(Action callback);
  DoSmoothInstruction& SetUnscaleTime(bool unscale);
  // `loopCount` counts every run, and a negative one never ends. With `likeYoyo` each run goes back the way it came.
  DoSmoothInstruction& SetLoop(int loopCount, bool likeYoyo);

  Routine Play() const { return Steps(*this); }

 private:
  static Routine Steps(DoSmoothInstruction self);
  // False once the last run has ended.
  bool Step();

  Vec2 _startValue;
  Vec2 _current;
  Vec2 _target;
  // 0 for a move that takes no time.
  float _speed;
  std::function<void(Vec2)> _onChange;
  Clock _clock = Clock::Game;
  int _furtherRuns = 0;
  bool _likeYoyo = false;
  std::vector<Action> _complete;
};

}  // namespace Mirel
