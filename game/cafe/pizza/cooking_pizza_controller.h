#pragma once

#include "game/cafe/pizza/pizza_scene.h"

class MaskCamera;
class Particles;

namespace Fendrel::Controllers {

class DoughRoller;
class KitchenHints;
class PizzaMenu;

enum class CafeCookingState { MOVE_INGREDIENT_STATE, ROLL_DOUGH_STATE, NONE };

// The pizza kitchen: dough onto the board, roll it out, rub the sauce on, then the toppings in the menu's order.
// Fields: `board`, `doughBalls`, `roller`, `sauce`, `hints`, `sparkles`; `pizzas`, `menus` and `containers`, with a
// child for each pizza; `pieces`, with a child for each topping.
class CookingPizzaController : public PizzaScene {
 public:
  CafeCookingState State() const { return _cafeCookingState; }

  void ListFields(Fields& fields) override;

 private:
  void InitAwake() override;
  void InitStart() override;
  void OnTouchDown() override;
  void OnTouch() override;
  void OnTouchUp() override;

  void ChooseRecipe();
  void OpenHud();
  // Also ends the drag, since a release is ignored from here on.
  void IgnoreTouches();
  void AcceptIngredients() { _cafeCookingState = CafeCookingState::MOVE_INGREDIENT_STATE; }

  bool IsDough(const Object& ingredient) const;
  void ChechIngredientSelection();
  Handle<Object> FindChoiceIngredient() const;
  void OnIngredientDrag();
  void CheckIngredientPos();
  void MoveChoiceProductToPizza(Object& ingredient);
  void MoveIngredientToBack(Object& ingredient);
  Tween MoveToBoard(Object& ingredient);

  void DeliverDough(Object& ball);
  void DoughReachedBoard(Object& ball);
  void StartSauce();
  void MoveMenuToTable();
  void DeliverTopping(Object& piece);
  void ActiveRandIngridient(const std::string& topping);
  void Spread(Object& piece);
  void FinishPizza();
  void CheckLastProduct();

  Handle<Object> _boardObject;
  Handle<Object> _doughObject;
  Handle<DoughRoller> _roller;
  Handle<MaskCamera> _sauce;
  Handle<KitchenHints> _hints;
  Handle<Particles> _sparkles;
  Handle<Object> _pizzaContainer;
  Handle<Object> _menuListContainer;
  Handle<Object> _containers;
  Handle<Object> _ingredientsList;

  // Those of the ordered pizza.
  Handle<Object> _pizza;
  Handle<PizzaMenu> _menu;
  Handle<Object> _ingredientsContainers;

  CafeCookingState _cafeCookingState = CafeCookingState::MOVE_INGREDIENT_STATE;
  // What is tapped flies to the board by itself.
  bool _swipeOff = false;
};

}  // namespace Fendrel::Controllers
