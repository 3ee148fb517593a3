/*
 * Runs one visit to the cake counter, from the cake that was brought back to the next order.
 * OnCreate reads the trip, which OnStart then uses to part the customer who is owed a cake from
 * those who may still order. SUpdate calls customers up and turns touches into HandOver, while an
 * arriving customer leads to TakeOrder and from there to the kitchen scene. When a cake was
 * brought, the game ends at the later of two events, the end of the time and the handover, and
 * `_customerServed` tells which came first.
 */
#include "game/fair/cakes/fair_sorter_controller.h"

#include <algorithm>

#include "engine/engine.h"
#include "game/core/hud/game_hud.h"
#include "game/core/hud/money_controller.h"
#include "game/core/progress/age_controller.h"
#include "game/core/sound/audio_player.h"
#include "game/core/tutorial/gestures.h"
#include "game/fair/cakes/cake_layer_view.h"
#include "game/fair/cakes/fair_sorter_customer.h"

namespace {

constexpr int kGameSeconds = 180;
constexpr Vec2 kTimerExit{343, 115};
constexpr float kSecondsToSeeOrder = 2.2f;
constexpr float kReadyLineDelay = 2;

constexpr float kHintDelay = 5;
constexpr float kHintSeconds = 2;
constexpr Vec2 kHintAboveFeet{0, 1};

// The share of the way to the finger that the cake makes in a frame.
constexpr float kFollowShare = 0.5f;
constexpr float kReturnSpeed = 8;
constexpr int kLeastCoins = 5;
constexpr int kMostCoins = 7;

// Fills only the gaps, so a trip that already has a customer or an order keeps them. The order has
// two cream layers, so its print sponge is layer 2, where a drawn order has it at layer 3.
void FillInDebugOrder(CakeTrip& trip) {
  using enum FairSorterCorn;
  using enum FairSorterIngredient;
  using enum FairSorterCream;
  if (trip.customerName.empty()) trip.customerName = "char_dog_dad";
  if (trip.order) return;
  trip.order = {{{CORN_BLACK, INGREDIENT_RASPBERRY, CREAM_BLACK}, {CORN_BLACK, INGREDIENT_STRAWBERRY, CREAM_WHITE}},
                {CORN_WHITE, INGREDIENT_PINEAPPLE, FairSorterPrint::Print_1}};
}

}  // namespace

void FairSorterController::ListFields(Fields& fields) {
  BaseSceneController::ListFields(fields);
  fields.Required("customers", _customers);
  fields.Required("points", _points);
  fields.Required("plate", _plate);
  fields.Required("cake", _cake);
  fields.Required("leoPapaAnimator", _leoPapaAnimator);
  fields.Required("pumaMamaAnimator", _pumaMamaAnimator);
  fields.Optional("isOnDebug", _isOnDebug);
}

void FairSorterController::OnCreate() {
  _trip = CakeTrip::Read();
  if (_isOnDebug) FillInDebugOrder(_trip);

  _hud = GameHud::Open(*this, {});
  if (_trip.IsUnderWay()) {
    // Added before the timer goes on, so that an end reported straight away is heard too.
    _hud->TimeIsOver.Add(*this, &FairSorterController::OnTimeEnded);
    _hud->ContinueTimer();
  } else {
    _hud->StartTimer(kGameSeconds);
  }
}

void FairSorterController::OnStart() {
  _leoPapaAnimator->PlayState("idle", 0.5f);
  _pumaMamaAnimator->PlayState("idle", 0);
  _counter = CounterPoints(*_points);
  _plate->SetOn(false);

  std::vector<Handle<FairSorterCustomer>> others;
  for (const Handle<FairSorterCustomer>& customer : _customers->AllInTree<FairSorterCustomer>()) {
    // The customer who waits for the cake stays out of the random list and gets no TakeOrder
    // listener, so it can't be called up again or order a second time.
    if (_trip.IsUnderWay() && customer->GetCustomerName() == _trip.customerName) {
      BringCakeTo(*customer);
    } else {
      customer->Arrived.Add(*this, &FairSorterController::TakeOrder);
      others.push_back(customer);
    }
  }
  _randomCustomer = Extensions::RandomList<Handle<FairSorterCustomer>>(others);

  if (_trip.IsUnderWay()) {
    After(kReadyLineDelay, Clock::Real, [this] {
      // The flag is read when the delay ends: a cake handed over within those 2 seconds leaves the
      // line unsaid.
      if (!_customerServed) AudioPlayer::Instance().PlaySpeech("zb-114");
    });
  } else {
    AudioPlayer::Instance().PlaySpeech("zb-104");
  }
}

void FairSorterController::BringCakeTo(FairSorterCustomer& customer) {
  _currentCustomer = customer;
  customer.StandAtCounter(_counter);
  customer.SetOrder(_trip.order.value());
  ShowFood(*_cake, _trip.order.value());
  _plate->SetOn(true);
  // Where MoveToStartPoint brings the cake back to after a miss, so it is taken before the cake
  // can be dragged.
  draggableStartPosition = _cake->Position();

  if (AgeController::IsAge(Age::AGE_FIVE_PLUS)) {
    const Vec2 goal = customer.Self().Position() + kHintAboveFeet;
    ShowFingerTutorial(DragNDrop(_cake, goal, kHintSeconds).SetLoops(kForever), {}, kHintDelay);
  } else {
    ShowFingerTutorial(Tap(_cake).SetLoops(kForever), {}, kHintDelay);
  }
}

void FairSorterController::TakeOrder(FairSorterCustomer& customer) {
  if (_hud->IsTimeOver()) return;
  _trip.customerName = customer.GetCustomerName();
  _trip.order = customer.ChoiseFood();
  // The wish needs 1 second of thinking and 0.35 to fade in, which leaves about 0.85 of the 2.2
  // seconds to look at it.
  After(kSecondsToSeeOrder, Clock::Game, [this] {
    DestroyTimer();
    // Time may have run out during the wait, and then the trip to the kitchen must not begin.
    if (!_hud->IsTimeOver()) _trip.CarryTo(Mirel::Scenes::FairCooking);
  });
}

void FairSorterController::SUpdate() {
  if (_counter.IsFinalPointAvailable()) _randomCustomer.Get()->StartCustomer(_counter);

  if (AgeController::IsAge(Age::AGE_FIVE_PLUS)) {
    DragCake();
  } else if (IsCakePressed()) {
    HandOver();
  }
}

bool FairSorterController::IsCakePressed() const {
  return mouseDown && IsTouchingColliderWorld(_cake->Get<Collider>());
}

void FairSorterController::DragCake() {
  if (IsCakePressed()) {
    HideFingerTutorial();
    // Stops a flight back to the plate, which would otherwise pull against the finger.
    Tweens::KillOn(*_cake);
    draggableObject = _cake;
  }
  if (!draggableObject) return;
  // Each frame halves the distance: a cake 4 units behind the finger is 2 behind, then 1.
  if (mouseDrag) _cake->SetPosition(glm::mix(_cake->Position(), Pointer::WorldPosition(), kFollowShare));
  if (mouseUp) DropCake();
}

void FairSorterController::DropCake() {
  draggableObject = {};
  // The finger decides, not the cake, since the cake trails behind it.
  if (_currentCustomer->Self().Get<Collider>().Contains(Pointer::WorldPosition())) {
    HandOver();
  } else {
    MoveToStartPoint();
  }
}

// With BySpeed the 8 is units per second and not a duration, so a near miss returns sooner than a
// far one.
void FairSorterController::MoveToStartPoint() { MoveTo(*_cake, draggableStartPosition, kReturnSpeed).BySpeed(); }

void FairSorterController::HandOver() {
  HideFingerTutorial();
  _customerServed = true;
  ++_trip.customersServed;
  // Without this another press on the cake would serve and pay a second time.
  _cake->Get<Collider>().SetEnabled(false);
  _currentCustomer->TakeCake(*_cake);
  MoneyController::Instance().ReceiveMoney(_currentCustomer->Hand().Position(),
                                           Random::Int(kLeastCoins, kMostCoins + 1));
  // OnTimeEnded left the game running if the cake was still owed, so the end is made up for here.
  if (_hud->IsTimeOver()) GameOver();
}

void FairSorterController::OnTimeEnded() {
  DestroyTimer();
  if (_customerServed) GameOver();
}

void FairSorterController::DestroyTimer() { _hud->StopTimer(kTimerExit); }

void FairSorterController::GameOver() {
  GameHud::DisableTouches();
  // The result stays within 1 to 3: five cakes served still give 3.
  _hud->Finish(std::clamp(_trip.customersServed, 1, 3));
}
