/*
 * Drives a customer through its states by listening to its own event: SetState raises it, and the
 * handler starts the walk, order or laugh that belongs to the state. Walks and timers set the next
 * state when they end, except that the waiting and serving states are set from outside. The place
 * at the counter is taken before the first state change and freed shortly after the customer turns
 * to go.
 */
#include "game/core/customers/counter_customer.h"

#include "engine/engine.h"
#include "game/core/customers/laugh.h"
#include "game/core/customers/thought_cloud.h"
#include "game/core/helpers/extensions.h"

using enum CustomerBeachState;

namespace {

constexpr int kRaisedBy = 20;
constexpr float kWalkingSpeed = 4;
constexpr float kPauseBeforeJoy = 1.6f;
// The next customer sets off while this one is still walking away.
constexpr float kHeadStart = 1;
constexpr float kRestSeconds = 1;

}  // namespace

void CounterCustomer::OnCreate() {
  _cloud = Self().Child("Helper_clouds/Clouds").Get<ThoughtCloud>();
  _customerAnimator = Self().Child("character").Get<Animator>();
  Extensions::ChangeOrder(*this, kRaisedBy);
  OnStateChangedEvent.Add(*this, &CounterCustomer::OnStateChangedHandler);
}

void CounterCustomer::SetState(CustomerBeachState state) {
  // A rest still running would otherwise set the ready state later, over the state set here.
  _rest.Kill();
  // Stored before the event, so that listeners who ask State() get the new value.
  _state = state;
  OnStateChangedEvent.Raise(state);
}

void CounterCustomer::StartCustomer(const CounterPoints& points) {
  _points = points;
  // Throws if the place is taken, before the customer has moved or changed state.
  _points.TakeFinalPoint();
  SetState(STATE_MOVING_TO_FINAL_POINT);
}

void CounterCustomer::StandAtCounter(const CounterPoints& points) {
  _points = points;
  _points.TakeFinalPoint();
  Self().SetPosition(_points.FinalPoint());
  _customerAnimator->SetTrigger("wait_order");
  SetState(STATE_WAITING_ORDER);
}

void CounterCustomer::OnStateChangedHandler(CustomerBeachState state) {
  switch (state) {
    case STATE_MOVING_TO_FINAL_POINT:
      Self().SetPosition(_points.StartPoint());
      WalkTo(_points.FinalPoint(), [this] { SetState(STATE_CREATE_ORDER); });
      break;
    case STATE_CREATE_ORDER:
      CreateOrder();
      break;
    case STATE_CUSTOMER_RECEIVE_ORDER:
      _cloud->Hide();
      ReceiveOrder();
      Run(LaughAndLeave());
      break;
    case STATE_RESET_CUSTOMER:
      Self().SetPosition(_points.StartPoint());
      ResetOrder();
      _rest = After(kRestSeconds, _clock, [this] { SetState(STATE_CUSTOMER_IS_READY_TO_START); });
      break;
    // The other states need no action here; the customer just stands.
    default:
      break;
  }
}

void CounterCustomer::WalkTo(Vec2 point, const Action& onArrival) {
  // A walk still under way would pull the object towards its old target at the same time.
  _walk.Kill();
  _customerAnimator->SetTrigger("move");
  _walk = MoveTo(*this, point, kWalkingSpeed).BySpeed().Ease(Ease::Linear).OnComplete([this, onArrival] {
    _customerAnimator->SetTrigger("wait_order");
    // Last, since the callback may start another walk or state, whose trigger must come after this
    // one.
    if (onArrival) onArrival();
  });
}

Routine CounterCustomer::LaughAndLeave() {
  co_await Wait::Seconds(kPauseBeforeJoy, _clock);
  _customerAnimator->SetTrigger("receive_order");
  PlayLaugh();
  const float joySeconds = _customerAnimator->Length("joy");
  co_await Wait::Seconds(joySeconds, _clock);
  WalkTo(_points.EndPoint(), [this] { SetState(STATE_RESET_CUSTOMER); });
  co_await Wait::Seconds(kHeadStart, _clock);
  // The walk goes on meanwhile: with 8 units to go at speed 4 it takes 2 seconds, and the place is
  // free after 1.
  _points.FreeFinalPoint();
}
