#pragma once

#include <functional>
#include <vector>

#include "engine/base/callback.h"
#include "engine/time/frame.h"
#include "engine/tween/ease.h"

class TweenState;

// How a tween repeats: from the start, back and forth, or going on from where it ended.
enum class Repeat { Restart, Yoyo, Incremental };

inline constexpr int kForever = -1;

// A running tween, delayed call or sequence, started by an Owner. It ends, without its callbacks, with its owner or its
// target. Copies refer to the same tween, and every call is harmless on one that has ended or on an empty Tween.
class Tween {
 public:
  Tween() = default;
  explicit Tween(TweenState& state);

  // Out-quadratic unless set; a sequence is linear.
  Tween Ease(::Ease ease);
  // Game time unless set.
  Tween Clock(::Clock clock);
  Tween Delay(float seconds);
  // `cycles` may be kForever; 0 is one cycle.
  Tween Loops(int cycles, Repeat repeat = Repeat::Restart);
  // The number given as its time is its speed instead, in units a second.
  Tween BySpeed();

  // Each replaces the callback of its kind. OnStart comes after the delay, OnCycle at the end of every cycle.
  Tween OnStart(Action action);
  Tween OnUpdate(Action action);
  Tween OnCycle(Action action);
  // With the index of each of the given points of a path, as it is reached on the way forward.
  Tween OnWaypoint(std::function<void(int index)> action);
  Tween OnPause(Action action);
  Tween OnComplete(Action action);

  // It has not ended; it may be paused.
  bool IsAlive() const;
  // It is alive and not paused.
  bool IsPlaying() const;
  // The seconds of one cycle; 0 once it has ended.
  float Duration() const;

  void Pause();
  void Resume();
  // Ends it where it is, without callbacks.
  void Kill();
  // Ends it on its target value and runs OnComplete. A delayed call's action and a sequence's calls are skipped, and an
  // endless tween is only killed.
  void Complete();

 private:
  friend class Sequence;

  Handle<TweenState> _state;
};

// Tweens played as one, on its clock. Add them in the frame that made them; each reads its start value when its turn
// comes, and keeps its own ease, delay, loops and callbacks. It ends when the target of one that it has yet to play to
// the end is gone. Killing one of them leaves the rest to play.
class Sequence : public Tween {
 public:
  using Tween::Tween;

  // After everything added so far.
  Sequence Then(Tween tween);
  Sequence ThenWait(float seconds);
  Sequence ThenCall(Action action);
  // Starting together with what was last added by Then.
  Sequence With(Tween tween);
  // At a time counted from the sequence's start.
  Sequence At(float seconds, Tween tween);
  Sequence CallAt(float seconds, Action action);

 private:
  bool Takes(Tween tween) const;
  Tween Timer(float seconds, Action action) const;
};

namespace Tweens {

// Ends the tweens that change this object or component. An object's own are those of its position, turn and scale.
void KillOn(const Tracked& target);
void CompleteOn(const Tracked& target);
bool AnyOn(const Tracked& target);

// Pauses every tween, and returns all that are then paused.
std::vector<Tween> PauseAll();

int Count();

// For the Runtime.
void Update();
void Clear();

}  // namespace Tweens
