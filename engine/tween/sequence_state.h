#pragma once

#include <vector>

#include "engine/tween/tween_state.h"

// Plays its members at their times. On the way back of a yoyo they move without their callbacks.
class SequenceState final : public TweenState {
 public:
  explicit SequenceState(Tracked& owner);

  void Then(TweenState& member);
  void With(TweenState& member) { At(_lastStart, member); }
  void At(double start, TweenState& member);
  // A member that only lets time pass, and then calls `action` if there is one.
  TweenState& Timer(float seconds, Action action);

 private:
  struct Member {
    double start;
    Handle<TweenState> tween;
  };

  void Show(const Moment& moment) override;
  void Rewound() override;
  bool HasLostTarget() const override;

  void PoseMembers(double time);

  // By start, and equal ones in the order they were added.
  std::vector<Member> _members;
  double _lastStart = 0;
};
