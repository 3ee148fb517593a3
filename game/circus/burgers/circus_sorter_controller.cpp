/*
 * Runs the counter's half of a loop over two scenes. A customer walks in, shows an order and sends
 * the game to the kitchen; `_trip` carries the name, the order and the count of served customers
 * across, and OnCreate picks it up on return. Then `_food` goes from Waiting through BeingPacked
 * and Packed to Served, and decides what a press on the food does. Serving calls the next
 * customer, or ends the game if the time is over. The steps towards the kitchen run in delayed
 * callbacks, so they check the clock again.
 */
#include "game/circus/burgers/circus_sorter_controller.h"

#include "engine/engine.h"
#include "game/circus/burgers/circus_customer.h"
#include "game/circus/burgers/circus_food_picture.h"
#include "game/core/helpers/extensions.h"
#include "game/core/hud/game_hud.h"
#include "game/core/hud/money_controller.h"
#include "game/core/hud/time_controller.h"
#include "game/core/sound/audio_player.h"

namespace {

constexpr int kGameSeconds = 80;
constexpr float kTimerX = 275.3f;
constexpr int kCoinsPerServe = 4;
constexpr int kCoinsBeyondStars = 2;

// Added to the sprite orders. A newcomer walks in front of the one who leaves.
constexpr int kWishOrderOffset = 25;
constexpr int kCharacterOrderOffset = 50;
constexpr int kNewcomerOrderOffset = 100;
constexpr int kFoodReadyOrderOffset = 200;
constexpr int kFoodReadyToHandOffset = 25;

// The wish starts to show after 1 second and is full at 1.7, which leaves 0.8 seconds to look at
// it.
constexpr float kOrderSeconds = 2.5f;
constexpr float kWishDelay = 1;
constexpr float kWishFadeSeconds = 0.7f;

// The food rises, lets the bag slide under it, and sinks in.
constexpr float kPackingRise = 2;
constexpr float kPackingDrop = 1.5f;
constexpr float kRustleDelay = 0.1f;
constexpr Vec2 kCustomersChest{0, 2};

}  // namespace

void CircusSorterController::ListFields(Fields& fields) {
  CircusSorterScene::ListFields(fields);
  fields.Required("startPoint", _startPoint);
  fields.Required("endPoint", _endPoint);
  fields.Required("charactersParent", _charactersParent);
  fields.Required("props", _props);
  fields.Required("cloudsAnimator", _cloudsAnimator);
  fields.Required("foodOrdered", _foodOrdered);
  fields.Required("foodReady", _foodReady);
  fields.Required("finalPackageOffsetDummy", _finalPackageOffsetDummy);
  fields.Required("heldFoodScale", _heldFoodScale);
  fields.Optional("isOnDebug", _isOnDebug);
  fields.Optional("characterToCall", _characterToCall);
  fields.Optional("foodType", _debugOrder.foodType);
  fields.Optional("color", _debugOrder.bunsColor);
  fields.Optional("ingridients", _debugOrder.ingridients);
  fields.Optional("sauce", _debugOrder.sauce);
}

void CircusSorterController::OnCreate() {
  _hud = GameHud::Open(*this, {.timerHidden = {kTimerX, 115}, .timerShown = {kTimerX, -10}, .payForScene = true});
  _hud->TimeIsOver.Add(*this, &CircusSorterController::OnTimeEnded);
  Extensions::ChangeOrder(*_foodOrdered, kWishOrderOffset);

  _trip = CircusKitchenTrip::Read();
  // Debug replaces the customer and the order, but keeps the count read from the trip.
  if (_isOnDebug) _trip = {_characterToCall, _debugOrder, _trip.customersServed};
  if (_trip.IsUnderWay()) {
    LoadCustomer();
    // GoToKitchen stopped the count on leaving, so it goes on from there instead of starting
    // afresh at 80 seconds.
    _hud->ContinueTimer();
  } else {
    CallCustomer();
    _hud->StartTimer(kGameSeconds);
  }
  Extensions::ChangeOrder(*_currentCustomer, kCharacterOrderOffset);
}

void CircusSorterController::LoadCustomer() {
  _currentCustomer = GetCharacter(_trip.customerName);
  _currentCustomer->StandAt(*_endPoint);
  _foodReady->LoadOrder(*_trip.order);
  Extensions::ChangeOrder(*_foodReady, kFoodReadyOrderOffset);
  _foodReady->Self().SetOn(true);
  _food = FoodState::Waiting;
  AudioPlayer::Instance().PlaySpeech("zb-119");
  HintTap(*_foodReady);
}

CircusCustomer& CircusSorterController::GetCharacter(std::string_view characterName) {
  Object& character = _charactersParent->Child(characterName);
  // Leaving the parent also keeps the random pick in CallCustomer from choosing this one again.
  character.SetParent({});
  return character.Get<CircusCustomer>();
}

void CircusSorterController::CallCustomer() {
  if (_hud->IsTimeOver()) return;
  _trip.customerName = Random::Pick(_charactersParent->Children())->Name();
  _trip.order = CircusSorterOrder::GetRandomOrder();
  _currentCustomer = GetCharacter(_trip.customerName);
  _currentCustomer->StandAt(*_startPoint);
  Extensions::ChangeOrder(*_currentCustomer, kNewcomerOrderOffset);
  _currentCustomer->Walk(_endPoint->Position(), [this] { ShowOrder(); });
}

void CircusSorterController::ShowOrder() {
  if (_hud->IsTimeOver()) return;
  AudioPlayer::Instance().PlaySpeech("zb-76");
  _foodOrdered->LoadOrder(*_trip.order);
  SetCloudsActive(true);
  After(kOrderSeconds, Clock::Game, [this] { GoToKitchen(); });
}

void CircusSorterController::GoToKitchen() {
  if (_hud->IsTimeOver()) return;
  TimeController::Instance().StopCount();
  _trip.CarryTo(Mirel::Scenes::CircusCooking);
}

void CircusSorterController::SetCloudsActive(bool active) {
  _cloudsAnimator->SetFlag("isActive", active);
  // A wish that is still waiting for its delay must not appear after the clouds have gone.
  _wishAppears.Kill();
  if (!active) {
    Extensions::FadeRecursively(*this, *_foodOrdered, 0, kWishFadeSeconds);
    return;
  }
  _wishAppears = After(kWishDelay, Clock::Game, [this] {
    _foodOrdered->Self().SetOn(true);
    Extensions::FadeRecursively(*this, *_foodOrdered, 1, kWishFadeSeconds, 0);
  });
}

void CircusSorterController::SUpdate() {
  if (const Handle<Object> pressed = PressedObject()) {
    if (pressed == _foodReady->Self()) OnFoodPressed();
    for (const Handle<Animator>& prop : _props) {
      if (pressed != prop->Self()) continue;
      prop->PlayState("touched");
      AudioPlayer::Instance().Play("knopka");
    }
  }
  // Comes after the presses, so a drag started in this frame is followed at once.
  FollowDrag();
}

void CircusSorterController::OnFoodPressed() {
  if (_food == FoodState::Waiting) return PackFood();
  // Presses before the food is there, during the packing or after the serve do nothing.
  if (_food != FoodState::Packed) return;
  HideFingerTutorial();
  if (ChildDrags()) {
    StartDrag(*_foodReady);
  } else {
    OnOrderGiven();
  }
}

void CircusSorterController::PackFood() {
  // Set before the animation, so that a second press cannot start the packing again.
  _food = FoodState::BeingPacked;
  HideFingerTutorial();
  AudioPlayer& audio = AudioPlayer::Instance();
  audio.Stop("zb-119");
  audio.Play(ChildDrags() ? "zb-84" : "zb-122");
  audio.Play("vubor nyjnux predmetov");

  _foodReady->Lift(kPackingRise, kMoveSeconds);
  Object& package = _foodReady->Self().Child("Package");
  MoveLocalTo(package, _finalPackageOffsetDummy->LocalPosition(), kMoveSeconds).OnComplete([this] {
    After(kRustleDelay, Clock::Game, [] { AudioPlayer::Instance().Play("mysor"); });
    // Up 2 and down 1.5 leaves the food 0.5 above its first height.
    _foodReady->Lift(-kPackingDrop, kMoveSeconds);
    After(kMoveSeconds, Clock::Game, [this] {
      // Only after the food has sunk in can it be dragged or given.
      _food = FoodState::Packed;
      HintMove(*_foodReady, _currentCustomer->Self().Position() + kCustomersChest);
    });
  });
}

void CircusSorterController::OnDropped(Object& thing, Handle<Object> target) {
  if (target && target->Find<CircusCustomer>()) {
    OnOrderGiven();
  } else {
    // The state stays Packed, so the child can try again.
    PutBack(thing);
  }
}

void CircusSorterController::OnOrderGiven() {
  _food = FoodState::Served;
  AudioPlayer::Instance().Play("vubor nyjnux predmetov");
  AudioPlayer::Instance().Play("Zvyk zaleta");
  Object& hand = _currentCustomer->FindHand();
  MoneyController::Instance().ReceiveMoney(hand.Position(), kCoinsPerServe);

  Object& food = *_foodReady;
  food.Get<Collider>().SetEnabled(false);
  // LoadCustomer added 200; adding 25 - 200 = -175 now leaves 25 above the food's own orders.
  Extensions::ChangeOrder(food, kFoodReadyToHandOffset - kFoodReadyOrderOffset);
  food.SetParent(hand);
  ScaleTo(food, _heldFoodScale, kMoveSeconds);
  TurnLocalTo(food, 0, kMoveSeconds);
  MoveLocalTo(food, {}, kMoveSeconds).OnComplete([this] {
    // Must precede CallCustomer, which replaces `_currentCustomer` with the newcomer.
    _currentCustomer->ReceiveOrder(_startPoint->Position());
    CallCustomer();
  });

  // The time ran out while this customer was waiting, and OnTimeEnded left the ending to this
  // serve.
  if (_hud->IsTimeOver()) {
    GameOver();
  } else {
    ++_trip.customersServed;
  }
}

// Whoever still waits for food is served first.
void CircusSorterController::OnTimeEnded() {
  _hud->StopTimer();
  // Served lasts while the next customer comes and orders, so the game can end at once. With food
  // still on the counter, OnOrderGiven ends it instead.
  if (_food == FoodState::Served) GameOver();
}

void CircusSorterController::GameOver() {
  GameHud::DisableTouches();
  SetCloudsActive(false);
  const int stars = MathExtensions::Normalize(_trip.customersServed, 1, 3);
  // The coins are two more than the stars: 3 stars bring 5.
  _hud->Finish(stars, stars + kCoinsBeyondStars);
}
