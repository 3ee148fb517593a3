#pragma once

#include <string>

#include "game/core/customers/counter_customer.h"

struct FairSorterOrder;

// A customer of the cake counter. The cake in its cloud is "Helper_clouds/Orders/Cake", and its animator also has the
// flag "carrying".
class FairSorterCustomer : public CounterCustomer {
 public:
  FairSorterCustomer() : CounterCustomer(Clock::Real) {}

  // It stands at the counter, and orders if it is asked to.
  Event<FairSorterCustomer&> Arrived;

  std::string GetCustomerName() const;
  Object& Hand() const;

  // Thinks of a cake, which shows in its cloud a moment later.
  FairSorterOrder ChoiseFood();
  // Shows at once what it ordered before the trip to the kitchen.
  void SetOrder(const FairSorterOrder& order);
  // Takes the cake into its hand, and soon leaves with it.
  void TakeCake(Object& cake);

 private:
  void CreateOrder() override;
  void ReceiveOrder() override;

  Object& CloudCake() const;
};
