/*
 * Runs one guest's visit as a state machine that UpdateCustomer polls. Each handler first sets the
 * state to NONE, so that the next frame does not start it again; a walk's callback or a timer then
 * sets the state that follows. STATE_WAITING_ORDER has no handler: the grill ends it by setting
 * STATE_CUSTOMER_RECEIVE_ORDER at the hand-over, and sets STATE_RESET_CUSTOMER once the skewer has
 * been cleared away.
 */
#include "game/forest/barbecue/forest_sorter_customer.h"

#include "engine/engine.h"
#include "game/core/customers/point_mark.h"
#include "game/core/customers/thought_cloud.h"
#include "game/core/sound/audio_player.h"
#include "game/forest/barbecue/forest_sorter_controller.h"
#include "game/forest/forest_walk.h"

using enum ForestSorterCustomerState;

namespace {

constexpr float kPuffSeconds = 0.25f;
constexpr float kThinkingSeconds = 1;
constexpr float kTakingSeconds = 0.5f;
constexpr float kRestSeconds = 0.5f;

}  // namespace

ForestSorterCustomer::ForestSorterCustomer(Object& customer, ForestSorterController& level)
    : _level(level),
      _customer(customer),
      _cloud(customer.Child("Helper_clouds/Clouds").Get<ThoughtCloud>()),
      _food(customer.Child("Helper_clouds/Orders/Food/Barbecue").Get<BarbecueOrderPicture>()),
      _customerAnimator(customer.Child("character").Get<Animator>()) {}

void ForestSorterCustomer::StartCustomer(Object& startPoint, Object& finalPoint, Object& afterServicePoint) {
  // Must stay ahead of the assignments: if the point is taken, the throw leaves the guest's points
  // and state as they were.
  PointMark::Employ(finalPoint);
  _startPoint = startPoint;
  _finalPoint = finalPoint;
  _afterServicePoint = afterServicePoint;
  _customerState = STATE_MOVING_TO_FINAL_POINT;
}

void ForestSorterCustomer::UpdateCustomer() {
  switch (_customerState) {
    case STATE_MOVING_TO_FINAL_POINT:
      WalkIn();
      break;
    case STATE_CREATE_ORDER:
      CreateOrder();
      break;
    case STATE_CUSTOMER_RECEIVE_ORDER:
      Run(RejoiceAndLeave());
      break;
    case STATE_RESET_CUSTOMER:
      Reset();
      break;
    default:
      break;
  }
}

Object& ForestSorterCustomer::Hand() const { return _customer->Child("character/Telo/Ruka_1/stuff_ctrlr"); }

int ForestSorterCustomer::PawOrder() const {
  return _customer->Child("character/Telo/Ruka_1/a_0012").Get<Sprite>().Order();
}

void ForestSorterCustomer::ShowCloud() {
  AudioPlayer::Instance().Play("Zvyk zaleta");
  _cloud->Show(kPuffSeconds);
}

void ForestSorterCustomer::HideCloud() { _cloud->Hide(); }

void ForestSorterCustomer::WalkIn() {
  _customerState = NONE;
  _customer->SetPosition(_startPoint->Position());
  ForestWalk::Arrive(*this, *_customer, *_customerAnimator, _finalPoint->Position(), [this] {
    _customerAnimator->SetTrigger("wait_order");
    _customerState = STATE_CREATE_ORDER;
  });
}

void ForestSorterCustomer::CreateOrder() {
  _customerState = NONE;
  ShowCloud();
  _order = _food->ChoiseFood(_level->GetRandomSauce());
  // The picture's delay equals the timer below, so the order counts as waiting only when the
  // second of thinking is over.
  _food->ShowFood(_order, {.delay = kThinkingSeconds});
  After(kThinkingSeconds, Clock::Real, [this] { _customerState = STATE_WAITING_ORDER; });
}

Routine ForestSorterCustomer::RejoiceAndLeave() {
  _customerState = NONE;
  co_await Wait::Seconds(kTakingSeconds, Clock::Real);
  _customerAnimator->SetTrigger("receive_order");
  AudioPlayer::Instance().Play("Smex 1");
  const float joy = _customerAnimator->Length("joy");
  co_await Wait::Seconds(joy, Clock::Real);
  // Given up before the walk, so that StartCustomer can claim the point for another guest while
  // this one is still leaving.
  PointMark::Release(*_finalPoint);
  ForestWalk::Walk(*this, *_customer, _afterServicePoint->Position());
}

void ForestSorterCustomer::Reset() {
  _customerState = NONE;
  _order.clear();
  _madeOrder = false;
  // The grill asks for the reset 4 seconds after the hand-over, so with this rest the guest can
  // start again about 4.5 seconds after it.
  After(kRestSeconds, Clock::Real, [this] { _customerState = STATE_CUSTOMER_IS_READY_TO_START; });
}
