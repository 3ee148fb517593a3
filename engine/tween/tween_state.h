#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "engine/tween/tween.h"

// The timing and the callbacks of one tween; a subclass says what changes. Internal to the engine.
// One that has ended is freed only between updates, so a callback can kill anything.
class TweenState : public Tracked {
 public:
  struct Settings {
    Ease ease = Ease::OutQuad;
    Clock clock = Clock::Game;
    double delay = 0;
    int cycles = 1;
    Repeat repeat = Repeat::Restart;
    bool bySpeed = false;
    // What a delayed call is for.
    Action call;
    Action onStart;
    Action onUpdate;
    Action onCycle;
    Action onPause;
    Action onComplete;
    std::function<void(int)> onWaypoint;
  };

  // Hands it to the running list.
  static TweenState& Start(std::unique_ptr<TweenState> state);
  static void KillOwnedBy(const Tracked& owner);
  // A time that is safe to count with: NaN and negative ones are 0, and none is infinite.
  static double SafeSeconds(double seconds);

  TweenState(Tracked& owner, Handle<Tracked> target, float seconds);

  bool IsAlive() const;
  bool IsPaused() const { return _paused; }
  bool IsInSequence() const { return _sequence.has_value(); }
  // It has played to its end, which only one in a sequence outlives.
  bool IsFinished() const { return _finished; }
  bool IsOwnedBy(const Tracked& owner) const { return _owner.Identity() == owner.Identity(); }
  bool Changes(const Tracked& target) const { return _target.Identity() == target.Identity(); }
  // The seconds of one cycle, and of the delay and all cycles.
  double Duration();
  double Span();

  void Advance(float seconds);
  void Pause();
  void Resume() { _paused = false; }
  void Kill() { _killed = true; }
  void Complete();

  Settings settings;

 protected:
  // A place in the play. On the way back of a yoyo the share falls.
  struct Moment {
    std::int64_t cycle;
    double share;
    bool backwards;
    // No callback may run.
    bool silent;
  };

  // Reads the start value, and returns how far it is from the end.
  virtual float Begin() { return 1; }
  virtual void Show(const Moment&) {}
  // Before another pass from the start.
  virtual void Rewound() {}
  virtual bool HasLostTarget() const;

  // Whether to go on after a callback.
  bool Goes() const;
  float Progress(const Moment& moment) const { return Eased(settings.ease, static_cast<float>(moment.share)); }
  // How many whole ways an incremental tween has behind it.
  float Laps(const Moment& moment) const;
  void Fire(const Action& action);

 private:
  friend class SequenceState;

  // Both count from the start of the delay. The first only goes forward; the second is silent and goes either way.
  void Play(double time);
  void Pose(double time);
  void Rewind();

  void BeginOnce();
  void FixDuration(float distance);
  double CyclesAt(double time) const;
  void ShowCycle(std::int64_t cycle, double share, bool silent);
  bool EndCycle();
  void Finish();

  Handle<Tracked> _owner;
  Handle<Tracked> _target;
  std::optional<Handle<TweenState>> _sequence;
  double _duration;
  double _elapsed = 0;
  // The cycles that it has ended, and those, with their fraction, that the target shows.
  std::int64_t _cycle = 0;
  double _shown = -1;
  bool _begun = false;
  bool _started = false;
  bool _finished = false;
  bool _paused = false;
  bool _killed = false;
};
