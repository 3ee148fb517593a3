#pragma once

#include "game/cafe/pizza/pizza_scene.h"
#include "game/core/tutorial/finger_tutorial.h"

class GameHud;

namespace Fendrel::Objects {
class AnimalCafeSorterBehavior;
}
namespace Fendrel::Spawners {
class CafeSorterSpawner;
}

namespace Fendrel::Controllers {

class CookerController;

// The pizza counter. Each order sends the game to the kitchen; when it comes back, the cook bakes the pizza and the
// child hands the box over. A pizza is a star. Fields: `spawner`, `cooker`, `box`, `pizzas` (a sprite for each name).
class CafeSorterController : public PizzaScene {
 public:
  // What the pizzas served so far have earned.
  static int SetCoins();

  void ListFields(Fields& fields) override;

 private:
  void InitAwake() override;
  void InitStart() override;
  void OnTouchDown() override;
  void OnTouch() override;
  void OnTouchUp() override;

  void CallNextClient();
  void TakeOrder(const Object& client, const std::string& pizzaName);
  void InitServicedClient();

  void OfferBox();
  void MovePackagePizzaToClient();
  void OnPackageDrag();
  void CheckPizzaPos();
  void MovePizzaToBack();
  void PizzaReachedTarget();
  void ThankAndPay();
  void WalkOut();

  void TimeIsOverHandler();
  void MoneyRecieveHandler();
  void EndOfTheGame();

  Handle<Spawners::CafeSorterSpawner> _spawner;
  Handle<CookerController> _cooker;
  Handle<Object> _pizzaPack;
  Handle<Object> _pizzaPlaceHolder;

  Handle<GameHud> _hud;
  // Whose pizza is being baked or handed over.
  Handle<Objects::AnimalCafeSorterBehavior> _client;
  Mirel_Tutorials::FingerTutorial _finger;
  Tween _pizzaPackHelperTween;
  // The box is tapped, not dragged.
  bool _swipeOff = false;
  // The box may be taken now.
  bool _isMovePizzaToClient = false;
  // An order is waiting for the table to be cleared.
  bool _waitForCoinsCollected = false;
};

}  // namespace Fendrel::Controllers
