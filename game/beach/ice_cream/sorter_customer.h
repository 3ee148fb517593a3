#pragma once

#include <string>
#include <vector>

#include "game/core/customers/counter_customer.h"

// A customer of the ice-cream bar. "Helper_clouds/Orders/Food/IceCream" holds four groups of pictures to order from:
// wafers, balls, jams and decorations. Its animator also has the flag "carrying".
class SorterCustomer : public CounterCustomer {
 public:
  SorterCustomer() : CounterCustomer(Clock::Game) {}

  // The name of the wanted picture of each group, in the groups' order.
  const std::vector<std::string>& Order() const { return _order; }
  Object& Hand() const;

  // Walks along the bar, to watch.
  void MoveToPoint(float x);

 private:
  void CreateOrder() override;
  void ReceiveOrder() override;
  void ResetOrder() override;

  Object& Food() const;
  void ChoiseFood();
  void ShowFood(Object& wish);
  void HideFood();

  std::vector<std::string> _order;
};
