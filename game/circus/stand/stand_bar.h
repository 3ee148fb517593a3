#pragma once

#include "engine/base/event.h"
#include "engine/scene/component.h"

class CircusFeedingCustomer;
class PassersBy;

// The one place at the counter. It keeps the passers-by coming, and calls the latest of them over whenever it is free.
// Its object is where the customer stands, and its children are the exits. Fields: `passersBy`.
class StandBar : public Component {
 public:
  Event<> CustomerCalled;
  Event<> CustomerArrived;

  // Somebody is on the way here or stands here, and has not been sent away.
  bool IsExpectingOrder() const { return _barCustomer && !_isDismissed; }
  // The customer leaves after `delay`, and the place is free from then on. Harmless when nobody expects an order.
  void Dismiss(bool isDissapointed, float delay);
  // The same for a disappointed customer who drops out of sight at once.
  void TurnAway(float delay);
  // The passers-by go on, but nobody is called any more.
  void StopCalling() { _isCalling = false; }

  void ListFields(Fields& fields) override;

 private:
  void OnStart() override { CallCustomer(); }

  void CallCustomer();
  void CloseupCharacter(CircusFeedingCustomer& customer);
  void MoveCustomerToEnd(bool isDissapointed);

  Handle<PassersBy> _passersBy;

  Handle<CircusFeedingCustomer> _barCustomer;
  bool _isDismissed = false;
  bool _isCalling = true;
};
