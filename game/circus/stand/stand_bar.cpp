/*
 * Runs an endless round: CallCustomer sends a passer-by, sets the moment at which it may be called
 * over, and schedules itself again. A called customer fills _barCustomer until MoveCustomerToEnd
 * clears it, so nobody else is called during the delay after Dismiss.
 */
#include "game/circus/stand/stand_bar.h"

#include "engine/engine.h"
#include "game/circus/stand/circus_feeding_customer.h"
#include "game/core/crowd/passers_by.h"

namespace {

constexpr float kWalkersOnPath = 3;
constexpr float kIntervalSpread = 0.5f;
// A passer-by's one chance to be called comes at this share of the wait for the next.
constexpr float kCallingMoment = 0.9f;
constexpr float kLeavingHaste = 2;

}  // namespace

void StandBar::ListFields(Fields& fields) { fields.Required("passersBy", _passersBy); }

void StandBar::CallCustomer() {
  const Handle<Object> walker = _passersBy->SendOne();
  // A walk of 12 s gives 12 / 3 = 4 s, give or take 0.5 s. WalkDuration has to exceed 1.5 s, or
  // the interval could reach zero.
  const float interval = _passersBy->WalkDuration() / kWalkersOnPath + Random::Float(-kIntervalSpread, kIntervalSpread);
  After(interval * kCallingMoment, Clock::Game, [this, walker] {
    if (walker && !_barCustomer && _isCalling) CloseupCharacter(walker->Get<CircusFeedingCustomer>());
  });
  After(interval, Clock::Game, [this] { CallCustomer(); });
}

void StandBar::CloseupCharacter(CircusFeedingCustomer& customer) {
  _barCustomer = customer;
  _isDismissed = false;
  CustomerCalled.Raise();
  customer.StopWalkingAndGetCloser(Self().Position(), _passersBy->WalkSpeed(), [this] { CustomerArrived.Raise(); });
}

void StandBar::Dismiss(bool isDissapointed, float delay) {
  if (!IsExpectingOrder()) return;
  _isDismissed = true;
  // Ends a walk still under way, so CustomerArrived is not raised for a customer already sent
  // away.
  _barCustomer->Stand();
  if (!isDissapointed) _barCustomer->Rejoice();
  After(delay, Clock::Game, [this, isDissapointed] { MoveCustomerToEnd(isDissapointed); });
}

void StandBar::TurnAway(float delay) {
  // Dismiss checks this too, but Duck below needs a customer as well.
  if (!IsExpectingOrder()) return;
  Dismiss(true, delay);
  _barCustomer->Duck();
}

void StandBar::MoveCustomerToEnd(bool isDissapointed) {
  const Handle<CircusFeedingCustomer> customer = std::exchange(_barCustomer, {});
  customer->Leave(Random::Pick(Self().Children())->Position(), _passersBy->WalkSpeed() * kLeavingHaste, isDissapointed,
                  [this, customer] { _passersBy->ReturnCharacter(*customer); });
}
