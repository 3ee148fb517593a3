#pragma once

#include "engine/base/enum.h"
#include "game/forest/barbecue/order_picture.h"

class Animator;
class ForestSorterController;
class ThoughtCloud;

BOOST_DEFINE_ENUM_CLASS(ForestSorterCustomerState, STATE_CUSTOMER_IS_READY_TO_START, STATE_MOVING_TO_FINAL_POINT,
                        STATE_CREATE_ORDER, STATE_WAITING_ORDER, STATE_CUSTOMER_DONT_RECEIVE_ORDER,
                        STATE_CUSTOMER_RECEIVE_ORDER, STATE_RESET_CUSTOMER, NONE)

// A guest of the barbecue: walks up, wishes for a skewer, waits for it without limit, and carries it off.
class ForestSorterCustomer : public Owner {
 public:
  using State = ForestSorterCustomerState;

  ForestSorterCustomer(Object& customer, ForestSorterController& level);

  // Takes the final point; throws if somebody has it.
  void StartCustomer(Object& startPoint, Object& finalPoint, Object& afterServicePoint);
  void UpdateCustomer();

  State GetCustomerState() const { return _customerState; }
  void SetCustomerState(State state) { _customerState = state; }
  // A grill has been made for the order of this visit.
  bool GetIsMadeOrder() const { return _madeOrder; }
  void SetIsMadeOrder(bool value) { _madeOrder = value; }
  // What is still missing: the grill strikes out each piece that it takes.
  BarbecueOrder& GetOrder() { return _order; }

  Object& GetCustomerTransform() const { return *_customer; }
  Object& Hand() const;
  // The sorting order of the paw, which covers what it holds.
  int PawOrder() const;

  void HideCloud();
  void HideFood() { _food->HideFood(); }

 private:
  void WalkIn();
  void CreateOrder();
  void ShowCloud();
  Routine RejoiceAndLeave();
  void Reset();

  Handle<ForestSorterController> _level;
  Handle<Object> _customer;
  Handle<ThoughtCloud> _cloud;
  Handle<BarbecueOrderPicture> _food;
  Handle<Animator> _customerAnimator;
  Handle<Object> _startPoint;
  Handle<Object> _finalPoint;
  Handle<Object> _afterServicePoint;
  State _customerState = State::STATE_CUSTOMER_IS_READY_TO_START;
  BarbecueOrder _order;
  bool _madeOrder = false;
};
