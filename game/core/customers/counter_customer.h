#pragma once

#include "engine/base/event.h"
#include "engine/scene/component.h"
#include "game/core/customers/counter_points.h"
#include "game/core/customers/customer_states.h"

class Animator;
class ThoughtCloud;

// Walks up to a counter, orders in a thought cloud and, once served, laughs and walks off. A game says what is ordered.
// Its object has a ThoughtCloud at "Helper_clouds/Clouds", and a child "character" whose animator has the triggers
// "move", "wait_order" and "receive_order" and the state "joy". All its sprites are raised by 20 when it is created.
class CounterCustomer : public Component {
 public:
  // Raised inside SetState, also when the state stays the same.
  Event<CustomerBeachState> OnStateChangedEvent;

  CustomerBeachState State() const { return _state; }
  // A game sets STATE_WAITING_ORDER when the order is made, and STATE_CUSTOMER_RECEIVE_ORDER when it is handed over.
  void SetState(CustomerBeachState state);

  // Both take the place at the counter: the first walks there and orders, the second waits there at once.
  void StartCustomer(const CounterPoints& points);
  void StandAtCounter(const CounterPoints& points);

 protected:
  // The clock of its pauses; it always walks in game time.
  explicit CounterCustomer(Clock clock) : _clock(clock) {}

  void OnCreate() override;

  // It has arrived; it has been served, and its cloud is about to go; it is back at the start point.
  virtual void CreateOrder() = 0;
  virtual void ReceiveOrder() = 0;
  virtual void ResetOrder() {}

  // In a straight line, and then stands.
  void WalkTo(Vec2 point, const Action& onArrival = {});

  Handle<ThoughtCloud> _cloud;
  Handle<Animator> _customerAnimator;

 private:
  void OnStateChangedHandler(CustomerBeachState state);
  Routine LaughAndLeave();

  Clock _clock;
  CounterPoints _points;
  CustomerBeachState _state = CustomerBeachState::STATE_CUSTOMER_IS_READY_TO_START;
  Tween _walk;
  Tween _rest;
};
