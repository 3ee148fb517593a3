#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/object.h"
#include "game/core/helpers/random_list.h"
#include "game/forest/forest_birds.h"

class BarbecueOrderSticker;
class ForestSorterCustomer;
class ForestSorterGrill;
class GameHud;

// The barbecue: sends one customer at a time, and gives each order a grill. When the time is over, the customer who
// is there is still served; the game ends after that.
// Fields: `customers`, `points`, `coockingpoints`, `grill`, `helpSticker`, `grillHelperPoint`.
class ForestSorterController : public Component {
 public:
  ForestSorterController();
  ~ForestSorterController() override;

  const Object& GrillHelperPoint() const { return *_grillHelperPoint; }
  std::string GetRandomSauce() { return _randomSauces.Get(); }

  // The first order has been taken.
  bool IsGettingFirstOrder() const { return _sorterGrill != nullptr; }

  // The barbecues that were handed over in time.
  int GetSuccessfulBarbecueCount() const { return _succcessfulBarbecueCount; }
  void SetSuccessfulBarbecuesCount(int value) { _succcessfulBarbecueCount = value; }
  bool IsFirstCustomerServed() const { return _succcessfulBarbecueCount > 0; }

  // That of the latest order; empty before the first.
  Handle<ForestSorterGrill> CurrentGrill() const;

  void ListFields(Fields& fields) override;

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnUpdate() override;

  void TimeIsOverHandler();
  void TakeOrder(ForestSorterCustomer& customer);
  bool AreAllCustomersIdle() const;
  int SetStarsCount() const;
  void EndOfTheGame();

  Handle<Object> _customers;
  Handle<Object> _points;
  Handle<Object> _coockingpoints;
  Handle<Object> _grill;
  Handle<BarbecueOrderSticker> _helpSticker;
  Handle<Object> _grillHelperPoint;

  Handle<GameHud> _hud;
  Handle<Object> _startPoint;
  Handle<Object> _finalPoint;
  Handle<Object> _afterServicePoint;
  std::vector<std::unique_ptr<ForestSorterCustomer>> _customer;
  Extensions::RandomList<Handle<ForestSorterCustomer>> _randomCustomer;
  Extensions::RandomList<std::string> _randomSauces{{"ketchup", "mustard", "mayo"}};
  std::unique_ptr<ForestSorterGrill> _sorterGrill;
  ForestBirds _birds;
  int _succcessfulBarbecueCount = 0;
  bool _popUpWasShown = false;
};
