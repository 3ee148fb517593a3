/*
 * Runs one pizza from dough to serving as a chain of callbacks, with `_cafeCookingState` deciding
 * which touches count. A ball brought to the board gives way to the roller, `RolledOut` starts the
 * sauce, `OnStopCleaning` brings in the menu, and toppings are checked against `PizzaMenu::Wanted`
 * until that is empty. While a piece is in flight the state is NONE, and the callback at the end
 * opens the next step. Containers, loose pieces, menu rows and the pizza's own topping groups are
 * matched by object name, so these names must agree.
 */
#include "game/cafe/pizza/cooking_pizza_controller.h"

#include "engine/draw/particles.h"
#include "engine/engine.h"
#include "game/cafe/cafe_setting.h"
#include "game/cafe/pizza/dough_roller.h"
#include "game/cafe/pizza/kitchen_hints.h"
#include "game/cafe/pizza/mask_camera.h"
#include "game/cafe/pizza/pizza_menu.h"
#include "game/core/hud/game_hud.h"
#include "game/core/progress/age_controller.h"
#include "game/core/sound/audio_player.h"

namespace Fendrel::Controllers {

using enum CafeCookingState;
using Settings::CafeSetting;

namespace {

// Width divided by height: 16:9 is about 1.78 and takes the wide layout, 4:3 is about 1.33 and
// takes the narrow one.
constexpr float kNarrowestWideAspect = 1.6f;
constexpr GameHud::Setup kWideHud{.timerHidden = {-360, 115}, .timerShown = {-360, -10}, .continueTimer = true};
// On a narrower screen the menu card comes nearer the wallet: the timer waits above the card, right of the wallet.
constexpr GameHud::Setup kNarrowHud{.timerHidden = {-330, 115}, .timerShown = {-330, -10}, .continueTimer = true};
// The height is that of `timerHidden` in both layouts.
constexpr Vec2 kTimerAfterTimeOver{-350, 115};

// Measured between object positions, not edges. A dragged thing is delivered as soon as it comes
// this near, before the finger lifts.
constexpr float kDropDistance = 1.8f;
constexpr float kGlideSeconds = 0.5f;
constexpr float kSpreadSeconds = 0.25f;

// Switches touch for a whole group through its colliders; the objects themselves stay as visible
// as they were.
void SetActiveIngridientsList(const Object& container, bool active) {
  for (const Handle<Collider>& collider : container.AllInTree<Collider>()) collider->SetEnabled(active);
}

std::vector<Handle<Object>> HiddenPieces(const Object& group) {
  std::vector<Handle<Object>> pieces = group.Children();
  std::erase_if(pieces, [](const Handle<Object>& piece) { return piece->IsOn(); });
  return pieces;
}

}  // namespace

void CookingPizzaController::ListFields(Fields& fields) {
  fields.Required("board", _boardObject);
  fields.Required("doughBalls", _doughObject);
  fields.Required("roller", _roller);
  fields.Required("sauce", _sauce);
  fields.Required("hints", _hints);
  fields.Required("sparkles", _sparkles);
  fields.Required("pizzas", _pizzaContainer);
  fields.Required("menus", _menuListContainer);
  fields.Required("containers", _containers);
  fields.Required("pieces", _ingredientsList);
}

void CookingPizzaController::InitAwake() {
  ChooseRecipe();
  OpenHud();
}

void CookingPizzaController::ChooseRecipe() {
  const std::string& ordered = CafeSetting::Instance()->pizzaName;
  // A kitchen that was opened without an order makes its first pizza.
  _pizza = ordered == CafeSetting::kNone ? _pizzaContainer->Child(0) : _pizzaContainer->Child(ordered);
  // The card is found by position and the containers by name, so `menus` must keep the same child
  // order as `pizzas`.
  _menu = _menuListContainer->Child(_pizza->SiblingIndex()).Get<PizzaMenu>();
  _ingredientsContainers = _containers->Child(_pizza->Name());
  _ingredientsContainers->SetOn(true);
}

void CookingPizzaController::OpenHud() {
  const Vec2 screen = Display::Size();
  GameHud& hud = GameHud::Open(*this, screen.x / screen.y >= kNarrowestWideAspect ? kWideHud : kNarrowHud);
  hud.ContinueTimer();
  // The child finishes this pizza all the same; the counter ends the game.
  hud.TimeIsOver.Add(*this, [&hud] {
    CafeSetting::Instance()->endOfGame = true;
    hud.StopTimer(kTimerAfterTimeOver);
  });
}

// Needs the menu that ChooseRecipe found, so it must run after InitAwake.
void CookingPizzaController::InitStart() {
  _swipeOff = AgeController::IsAge(Age::AGE_TWO_PLUS);
  _hints->ShowDoughTutorial(*_doughObject);
  _roller->RolledOut.Add(*this, &CookingPizzaController::StartSauce);
  _sauce->OnStopCleaning.Add(*this, &CookingPizzaController::MoveMenuToTable);
  _menu->NextRowLit.Add(*this, [this] { _hints->PointAtContainer(_ingredientsContainers->Child(_menu->Wanted())); });
}

void CookingPizzaController::OnTouchDown() {
  if (_cafeCookingState == MOVE_INGREDIENT_STATE) TakeObject([this] { ChechIngredientSelection(); });
  // No callback here: taking the object only lets OnTouch see whether the stroke began on the
  // dough.
  if (_cafeCookingState == ROLL_DOUGH_STATE) TakeObject();
}

void CookingPizzaController::OnTouch() {
  if (_cafeCookingState == ROLL_DOUGH_STATE && _takenObject == _roller->Self()) {
    _roller->RollDoughBySwipe(GetMouseDeltaWorld());
  } else if (_isDragable) {
    OnIngredientDrag();
  }
}

void CookingPizzaController::OnTouchUp() {
  if (_cafeCookingState == ROLL_DOUGH_STATE) _roller->LiftPin();
  // Reached only when the thing is let go farther away than kDropDistance, since a delivery ends
  // the drag first.
  if (_isDragable) MoveIngredientToBack(*_takenObject);
  ReleseObject();
}

void CookingPizzaController::IgnoreTouches() {
  _cafeCookingState = NONE;
  ReleseObject();
}

bool CookingPizzaController::IsDough(const Object& ingredient) const { return ingredient.IsWithin(*_doughObject); }

void CookingPizzaController::ChechIngredientSelection() {
  if (!IsDough(*_takenObject)) {
    // A container stays where it is, and gives a piece.
    _takenObject = FindChoiceIngredient();
    // Without a loose piece of that name the touch comes to nothing, and the state still accepts
    // the next one.
    if (!_takenObject) return;
    _takenObject->SetPosition(Pointer::WorldPosition());
    _takenObject->SetOn(true);
  }
  if (_swipeOff) {
    MoveChoiceProductToPizza(*_takenObject);
  } else {
    _isDragable = true;
  }
}

Handle<Object> CookingPizzaController::FindChoiceIngredient() const {
  return _ingredientsList->FindChild(_takenObject->Name());
}

void CookingPizzaController::OnIngredientDrag() {
  DragItem();
  CheckIngredientPos();
}

void CookingPizzaController::CheckIngredientPos() {
  if (glm::distance(_takenObject->Position(), _boardObject->Position()) < kDropDistance)
    MoveChoiceProductToPizza(*_takenObject);
}

// Input closes before the flight, so the next frame's drag check cannot deliver the same thing
// twice. `ingredient` refers to the object itself and stays usable after `_takenObject` is
// released.
void CookingPizzaController::MoveChoiceProductToPizza(Object& ingredient) {
  IgnoreTouches();
  if (IsDough(ingredient)) {
    DeliverDough(ingredient);
  } else {
    DeliverTopping(ingredient);
  }
}

void CookingPizzaController::MoveIngredientToBack(Object& ingredient) {
  IgnoreTouches();
  MoveTo(ingredient, _oldPos, kGlideSeconds).Ease(Ease::Linear).OnComplete([this, &ingredient] {
    // Dough stays in sight for another try, while a loose piece is hidden until its container
    // gives it again.
    ingredient.SetOn(IsDough(ingredient));
    AcceptIngredients();
  });
}

Tween CookingPizzaController::MoveToBoard(Object& ingredient) {
  return MoveTo(ingredient, _boardObject->Position(), kGlideSeconds).Ease(_swipeOff ? Ease::Linear : Ease::OutQuad);
}

void CookingPizzaController::DeliverDough(Object& ball) {
  _hints->StopDoughTutorial();
  // All the balls lose their colliders, not just the taken one, since one ball is enough for the
  // pizza.
  SetActiveIngridientsList(*_doughObject, false);
  MoveToBoard(ball).OnComplete([this, &ball] { DoughReachedBoard(ball); });
}

void CookingPizzaController::DoughReachedBoard(Object& ball) {
  ball.SetOn(false);
  // The state changes in the callback, so strokes made while the dough is still appearing are not
  // counted.
  _roller->Appear([this] {
    _cafeCookingState = ROLL_DOUGH_STATE;
    _hints->ShowDoughRollTutorial();
  });
}

// Called through `RolledOut` in the middle of a stroke, so the touch is dropped first. The state
// then stays NONE until the menu's tutorial ends; the rubbing is handled by MaskCamera itself.
void CookingPizzaController::StartSauce() {
  IgnoreTouches();
  _pizza->SetOn(true);
  _hints->FillSouceTutorial([this] { _sauce->StartCleaning(); });
}

void CookingPizzaController::MoveMenuToTable() {
  _menu->Arrive([this] {
    // The colliders come on now, but a touch on a container counts only after the spoken line,
    // when AcceptIngredients runs.
    SetActiveIngridientsList(*_ingredientsContainers, true);
    _hints->CoockingPizzaTutorial(_ingredientsContainers->Child(0), [this] { AcceptIngredients(); });
  });
}

void CookingPizzaController::DeliverTopping(Object& piece) {
  if (piece.Name() != _menu->Wanted()) {
    _hints->SayWrong(_menu->IsContainingValue(piece.Name()));
    // A tapped piece has not left its container.
    return _swipeOff ? AcceptIngredients() : MoveIngredientToBack(piece);
  }
  _hints->SayRight();
  if (_swipeOff) AudioPlayer::Instance().Play("Zvyk zaleta");
  MoveToBoard(piece).OnComplete([this, &piece] {
    piece.SetOn(false);
    // Must come first, because it moves `Wanted` on: ActiveRandIngridient and the check after it
    // both read the new value.
    _menu->SetIngridient();
    ActiveRandIngridient(piece.Name());
    _menu->Wanted().empty() ? FinishPizza() : AcceptIngredients();
  });
}

// The last of a topping brings all the pieces that are left.
void CookingPizzaController::ActiveRandIngridient(const std::string& topping) {
  // With 5 hidden pieces and 3 icons in the row, the first two deliveries show one random piece
  // each and the third shows the remaining 3.
  const std::vector<Handle<Object>> hidden = HiddenPieces(_pizza->Child("ingridients").Child(topping));
  if (_menu->Wanted() != topping) {
    for (const Handle<Object>& piece : hidden) Spread(*piece);
  } else if (!hidden.empty()) {
    Spread(*Random::Pick(hidden));
  }
}

void CookingPizzaController::Spread(Object& piece) {
  // The scale is read before it is zeroed, and zeroed before the piece is switched on, so the
  // piece does not flash at full size.
  const Vec2 scale = piece.Scale();
  piece.SetScale(0);
  piece.SetOn(true);
  ScaleTo(piece, scale, kSpreadSeconds);
}

void CookingPizzaController::CheckLastProduct() {
  for (const Handle<Object>& leaves : _pizza->Child("parsley").Children()) Spread(*leaves);
}

void CookingPizzaController::FinishPizza() {
  CheckLastProduct();
  _sparkles->Play();
  SetActiveIngridientsList(*_ingredientsContainers, false);
  _menu->Leave([this] {
    // Written before the hand-over, which keeps these settings for the next scene instead of
    // releasing them.
    CafeSetting::Instance()->isSpawnClient = true;
    HandOverTo(Mirel::Scenes::CafeSorter);
  });
}

}  // namespace Fendrel::Controllers
