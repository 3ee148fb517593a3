/*
 * Leads the child through an order as a sequence held in `_sceneState`: buns onto the plate,
 * sauce, ingredients, top bun. SUpdate passes a press to OnPressed, which lets through only what
 * the current state expects; a tap then goes straight to OnDropped, while an older child starts a
 * drag. Accepted drops update the recipe card, the dish and the hints, and move the state on when
 * a step is complete. `_ingridientsLeft` starts as the order's list, and emptying it brings out
 * the top bun.
 */
#include "game/circus/burgers/cicrus_sorter_cooking_controller.h"

#include "engine/engine.h"
#include "framework/core/base/logger.h"
#include "game/circus/burgers/circus_dish.h"
#include "game/circus/burgers/circus_larder.h"
#include "game/circus/burgers/circus_recipe.h"
#include "game/circus/burgers/circus_sauce_bar.h"
#include "game/core/hud/game_hud.h"
#include "game/core/sound/audio_player.h"

using enum CircusSorterCookingState;
using enum CircusSorterIngridient;

namespace {

// On a wide screen the watch hangs over the porthole; on a narrower one there is no room there beside the list, and it
// waits right of the wallet, left of the burger bun on the shelf.
constexpr float kNarrowestWideAspect = 1.55f;
constexpr GameHud::Setup kWideHud{.timerHidden = {400, 115}, .timerShown = {400, -10}, .payForScene = true};
constexpr GameHud::Setup kNarrowHud{.timerHidden = {-380, 115}, .timerShown = {-380, -10}, .payForScene = true};
constexpr Vec2 kCloseUpPosition{2.3f, 0.69f};
constexpr float kCloseUpSize = 3.5f;
constexpr float kWholeKitchenSize = 5.4f;
constexpr float kZoomSeconds = 1;
constexpr int kRubbingHintPoints = 9;
constexpr float kRubbingHintSeconds = 3;
constexpr float kAdmiringSeconds = 1;
// A key's place in the array is the step handed to MoveOutlineAt, so Digit1 gives 0 and Digit6
// gives 5.
constexpr std::array kStepKeys{Key::Digit1, Key::Digit2, Key::Digit3, Key::Digit4, Key::Digit5, Key::Digit6};

}  // namespace

void CicrusSorterCookingController::ListFields(Fields& fields) {
  CircusSorterScene::ListFields(fields);
  fields.Required("recipe", _recipe);
  fields.Required("dish", _dish);
  fields.Required("sauces", _sauces);
  fields.Required("larder", _larder);
}

void CicrusSorterCookingController::OnCreate() {
  const Vec2 screen = Display::Size();
  _hud = GameHud::Open(*this, screen.x / screen.y >= kNarrowestWideAspect ? kWideHud : kNarrowHud);
  // Running out of time only stops the clock; `_sceneState` is untouched, and the order can still
  // be finished.
  _hud->TimeIsOver.Add(*this, [this] { _hud->StopTimer(); });
  _sauces->Painted.Add(*this, &CicrusSorterCookingController::OnSaucePaintFinished);
  // Kept in a member so that OnBunsDropped can cancel the second line when the child is quicker
  // than the speech.
  _introSpeechTween = After(AudioPlayer::Instance().PlaySpeech("zb-77"), Clock::Game,
                            [] { AudioPlayer::Instance().PlaySpeech("zb-78"); });
  LoadOrder();
  HintMove(_dish->Buns(), _dish->Plate().Position());
  _hud->ContinueTimer();
}

void CicrusSorterCookingController::LoadOrder() {
  _trip = CircusKitchenTrip::Read();
  if (!_trip.order) {
    Logger::Error("Order not loaded.");
    // With no order read, a fixed hot dog is cooked, so the steps that follow still have a recipe
    // to work with.
    _trip.order = {CircusSorterFoodType::FOOD_HOTDOG,
                   CircusSorterBunsColor::COLOR_WHITE,
                   {INGRIDIENT_CABBAGE, INGRIDIENT_TOMATOES, INGRIDIENT_SAUSAGE},
                   CircusSorterSauce::SAUCE_KETCHUP};
  }
  _ingridientsLeft = Order().ingridients;
  _recipe->Show(Order());
  _dish->Begin(Order());
}

void CicrusSorterCookingController::SUpdate() {
  for (int step = 0; step < std::ssize(kStepKeys); ++step) {
    if (Keyboard::Pressed(kStepKeys[step])) _recipe->Tab().MoveOutlineAt(step);
  }
  if (const Handle<Object> pressed = PressedObject()) OnPressed(*pressed);
  FollowDrag();

  if (_sceneState == STATE_DRAW_SAUCE && mouseUp) _sauces->SetSquirting(false);
  // Those who tap may also close the bun by stroking across its bottom half. A tap handled above
  // has already set STATE_ALL_DONE, so the bun is not closed twice in one frame.
  if (_sceneState == STATE_TAKE_BUN_TOP && !ChildDrags() && mouseDrag &&
      IsTouchingColliderWorld(_dish->BottomBun().Get<Collider>())) {
    OnBunTopClosed();
  }
}

void CicrusSorterCookingController::OnPressed(Object& pressed) {
  switch (_sceneState) {
    case STATE_TAKE_BUN_BOTTOM:
      if (&pressed == &_dish->Buns()) Take(pressed, _dish->Plate());
      break;
    case STATE_SELECT_SAUCE:
      if (&pressed == &_sauces->Bottle()) OnSauceSelected();
      break;
    case STATE_DRAW_SAUCE:
      if (&pressed != &_sauces->Surface()) break;
      HideFingerTutorial();
      _sauces->SetSquirting(true);
      break;
    case STATE_TAKE_INGRIDIENTS:
      // For those who tap, the hint stays until Take accepts something, so a wrong tap does not
      // remove it.
      if (ChildDrags()) HideFingerTutorial();
      OnSourcePressed(pressed);
      break;
    case STATE_TAKE_BUN_TOP:
      if (&pressed == &_dish->TopBun()) Take(pressed, _dish->BottomBun());
      break;
    case STATE_ALL_DONE:
      break;
  }
}

// The older children may pick up a wrong ingredient; the bun refuses it.
void CicrusSorterCookingController::OnSourcePressed(const Object& source) {
  const std::optional<CircusSorterIngridient> ingridient = _larder->IngridientAt(source, Order());
  if (!ingridient || (!ChildDrags() && !IsIngridientDue(*ingridient))) return;
  const Handle<Object> part = _larder->GetDraggableFoodPart(Order().PartName(*ingridient), _dish->NextOrder() + 1);
  if (part) Take(*part, _dish->BottomBun());
}

// A tap counts as a drop on the right target, so both ways of playing share the checks in
// OnDropped.
void CicrusSorterCookingController::Take(Object& thing, Object& target) {
  HideFingerTutorial();
  if (ChildDrags()) {
    StartDrag(thing);
  } else {
    OnDropped(thing, target);
  }
}

bool CicrusSorterCookingController::IsNeededIngridient(CircusSorterIngridient ingridient) const {
  return std::ranges::count(_ingridientsLeft, ingridient) > 0;
}

// Both must hold: the ingredient is still in `_ingridientsLeft`, and the recipe card is asking for
// it.
bool CicrusSorterCookingController::IsIngridientDue(CircusSorterIngridient ingridient) const {
  return IsNeededIngridient(ingridient) && _recipe->IsIngridientRequested(ingridient);
}

// The state is tested along with the target because the bottom bun receives both the ingredients
// and the top bun. Whatever fits no step is put back, and an ingredient is handed back to the
// larder first.
void CicrusSorterCookingController::OnDropped(Object& thing, Handle<Object> target) {
  if (_sceneState == STATE_TAKE_BUN_BOTTOM && target == _dish->Plate()) return OnBunsDropped();
  const bool isOnBun = target == _dish->BottomBun();
  if (_sceneState == STATE_TAKE_BUN_TOP && isOnBun) return OnBunTopClosed();
  if (const std::optional<CircusSorterIngridient> ingridient = CircusSorterOrder::AsIngridient(thing.Name())) {
    if (isOnBun && IsIngridientDue(*ingridient)) return OnIngridientDropped(thing, *ingridient);
    _larder->ReturnDraggableFoodPart(thing);
  }
  PutBack(thing);
}

void CicrusSorterCookingController::OnBunsDropped() {
  _sceneState = STATE_SELECT_SAUCE;
  _introSpeechTween.Kill();
  AudioPlayer::Instance().Play("Zvyk zaleta");
  AudioPlayer::Instance().PlaySpeech("zb-81");
  _recipe->BottomBunDone();
  _sauces->Prepare(Order(), _dish->BottomBun());
  HintTap(_sauces->Bottle());
  _dish->LayOutBuns().OnComplete([this] {
    // A very quick child is already done with the sauce, and needs the whole kitchen.
    if (!_saucePainted) MoveCamera(kCloseUpPosition, kCloseUpSize);
  });
}

void CicrusSorterCookingController::OnSauceSelected() {
  _sceneState = STATE_DRAW_SAUCE;
  AudioPlayer::Instance().PlaySpeech("zb-82");
  _sauces->Open(_dish->TakeOrder());
  std::vector<Vec2> toAndFro;
  toAndFro.reserve(kRubbingHintPoints);
  // The offsets alternate -1, 1, -1 and so on: nine points make eight strokes of 2 units, 16 units
  // in 3 seconds.
  for (int i = 0; i < kRubbingHintPoints; ++i) toAndFro.push_back(_dish->RestingPlace() + Vec2(i % 2 ? 1 : -1, 0));
  ShowHint(Drag(toAndFro, kRubbingHintSeconds));
}

void CicrusSorterCookingController::OnSaucePaintFinished() {
  _saucePainted = true;
  _recipe->SauceDone();
  HintNextIngridient();
  // The state changes only when the camera has arrived, so presses on ingredients during the zoom
  // do nothing, although the hint has already been given.
  MoveCamera({}, kWholeKitchenSize).OnComplete([this] {
    _sceneState = STATE_TAKE_INGRIDIENTS;
    AudioPlayer::Instance().PlaySpeech("zb-79");
  });
}

void CicrusSorterCookingController::OnIngridientDropped(Object& part, CircusSorterIngridient ingridient) {
  AudioPlayer::Instance().Play("Zvyk zaleta");
  _recipe->IngridientDone(ingridient);
  _dish->AddIngridient(part, !ChildDrags() || ingridient == INGRIDIENT_SAUSAGE);
  // `std::erase` removes every equal entry, so one piece settles an ingredient even if the order
  // lists it twice.
  std::erase(_ingridientsLeft, ingridient);
  if (!_ingridientsLeft.empty()) return HintNextIngridient();
  _sceneState = STATE_TAKE_BUN_TOP;
  _dish->OfferTopBun();
  HintMove(_dish->TopBun(), _dish->RestingPlace());
}

void CicrusSorterCookingController::OnBunTopClosed() {
  _sceneState = STATE_ALL_DONE;
  HideFingerTutorial();
  AudioPlayer::Instance().Play("Zvyk zaleta");
  AudioPlayer::Instance().PlaySpeech("zb-83");
  _recipe->TopBunDone();
  _dish->Close();
  // STATE_ALL_DONE ignores presses during this second, so the trip back is scheduled only once.
  After(kAdmiringSeconds, Clock::Real, [this] {
    _hud->StopTimer();
    _trip.CarryTo(Mirel::Scenes::CircusSorter);
  });
}

void CicrusSorterCookingController::HintNextIngridient() {
  // `front()` needs a list that is not empty: OnIngridientDropped checks this, and after the sauce
  // it rests on the order having at least one ingredient.
  HintMove(_larder->GetOrderIngridient(_ingridientsLeft.front(), Order()), _dish->RestingPlace());
}

Tween CicrusSorterCookingController::MoveCamera(Vec2 position, float size) {
  Camera& camera = Camera::Main();
  // A move still under way is dropped, so zooming out can interrupt the close-up. Position and
  // size then change side by side, and the returned tween lets a caller wait for both.
  _cameraMove.Kill();
  _cameraMove = StartSequence().Then(MoveTo(camera, position, kZoomSeconds)).With(ZoomTo(camera, size, kZoomSeconds));
  return _cameraMove;
}
