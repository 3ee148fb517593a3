#pragma once

#include <memory>

#include "game/beach/ice_cream/sorter_bar.h"
#include "game/core/customers/counter_points.h"
#include "game/core/customers/customer_states.h"
#include "game/core/helpers/random_list.h"

class GameHud;

// The ice-cream bar: customers come one at a time until the count ends. An ice cream that is under way then may be
// finished; it is paid for, but earns no star.
// Fields: `customers` (two or more), `seller` (its first child is the IceCreamSeller), `bar` (see SorterBar), `points`.
class BeachSorterController : public Component {
 public:
  // Of the latest order, and NONE before the first.
  BeachSorterBarState BarState() const { return _sorterBar ? _sorterBar->State() : BeachSorterBarState::NONE; }

  void ListFields(Fields& fields) override;

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnUpdate() override;

  void OnCustomerStateChanged(CustomerBeachState state);
  void TakeOrder(SorterCustomer& customer);
  void OnOrderGiven(SorterCustomer& customer);
  void OnTimeIsOverHandler();
  int CalculateStars() const;

  Handle<Object> _customers;
  Handle<Object> _seller;
  Handle<Object> _bar;
  Handle<Object> _points;

  Handle<GameHud> _hud;
  Handle<IceCreamStand> _stand;
  CounterPoints _counter;
  Extensions::RandomList<Handle<SorterCustomer>> _randomCustomer;
  // The last one to be called to the bar.
  Handle<SorterCustomer> _customer;
  std::unique_ptr<SorterBar> _sorterBar;
  int _servedInTime = 0;
};
