#pragma once

#include <vector>

#include "game/core/customers/counter_points.h"
#include "game/core/helpers/random_list.h"
#include "game/core/level/base_scene_controller.h"
#include "game/fair/cakes/fair_sorter_order.h"

class Animator;
class FairSorterCustomer;
class GameHud;

// The cake counter. A visit hands over the cake that came from the kitchen, if any, and takes the next order there.
// The game always ends here, and never while somebody is waiting for a cake.
// Fields: `customers` (three or more), `points`, `plate`, `cake`, `leoPapaAnimator` and `pumaMamaAnimator` (two
// onlookers), `isOnDebug` (begin with a cake on the plate).
class FairSorterController : public BaseSceneController {
 public:
  void ListFields(Fields& fields) override;

 private:
  void OnCreate() override;
  void OnStart() override;
  void SUpdate() override;

  void BringCakeTo(FairSorterCustomer& customer);
  void TakeOrder(FairSorterCustomer& customer);

  bool IsCakePressed() const;
  void DragCake();
  void DropCake();
  void MoveToStartPoint();
  void HandOver();

  void OnTimeEnded();
  void DestroyTimer();
  void GameOver();

  Handle<Object> _customers;
  Handle<Object> _points;
  Handle<Object> _plate;
  Handle<Object> _cake;
  Handle<Animator> _leoPapaAnimator;
  Handle<Animator> _pumaMamaAnimator;
  bool _isOnDebug = false;

  Handle<GameHud> _hud;
  CakeTrip _trip;
  CounterPoints _counter;
  Extensions::RandomList<Handle<FairSorterCustomer>> _randomCustomer;
  // Who is waiting for this visit's cake.
  Handle<FairSorterCustomer> _currentCustomer;
  // On this visit.
  bool _customerServed = false;
};
