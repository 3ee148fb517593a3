#pragma once

#include "engine/base/event.h"
#include "engine/scene/component.h"
#include "game/core/customers/customer_states.h"

class Animator;

// A passer-by who can be called to the bar. Its animator has the triggers "idle", "walking", "joy" and "disguise", and
// the state "sad".
class CircusFeedingCustomer : public Component {
 public:
  Event<CircusFeedingCustomerState> OnStateChanged;

  CircusFeedingCustomerState State() const { return _state; }
  void SetState(CircusFeedingCustomerState state);

  // Leaves the path for the bar, and grows on the way.
  void StopWalkingAndGetCloser(Vec2 positionToCome, float speed, const Action& onArrival);
  // Stops wherever it is; `onArrival` is then never called.
  void Stand();
  void Rejoice();
  // Drops out of sight behind the counter.
  void Duck();
  // A disappointed customer sulks first.
  void Leave(Vec2 exit, float speed, bool isDissapointed, const Action& onGone);

 private:
  void OnCreate() override;

  // Returns the seconds that it takes.
  float Walk(Vec2 endPoint, float speed, const Action& onArrival);

  Handle<Animator> _animator;
  CircusFeedingCustomerState _state = CircusFeedingCustomerState::STATE_WALKING;
};
