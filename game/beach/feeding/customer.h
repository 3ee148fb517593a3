/*
 * Takes a guest through a whole visit as a state machine. Update starts the walk in, the giving up
 * and the reset, while tweens, a timer and a coroutine set the state that it acts on next. After
 * SitDown the visit goes one of two ways, ReceiveOrder or, when patience runs out, GiveUp; both
 * end in MoveCustomerToExit and then Reset, which makes the guest ready again. Trays and foods
 * belong to the controller's supply and are handed back to it after the meal.
 */
#pragma once

#include <algorithm>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/base/text.h"
#include "game/beach/feeding/order_cloud.h"
#include "game/beach/feeding/seat.h"
#include "game/beach/feeding/tray_supply.h"
#include "game/core/progress/age_controller.h"

// A declaration is enough, as the controller's members are used only inside template code, which
// is compiled once the full class is known.
template <NamedEnum T>
class BaseFeedingController;

// Each state that Update handles is replaced at once by its handler, so that the handler runs once
// and not on every frame.
enum class CustomerState {
  STATE_CUSTOMER_IS_READY_TO_START,
  STATE_MOVING_TO_FINAL_POINT,
  STATE_WAITING_ORDER,
  STATE_CUSTOMER_DONT_RECEIVE_ORDER,
  STATE_CUSTOMER_RECEIVED_ORDER,
  STATE_RESET_CUSTOMER,
  // Busy walking, eating or leaving.
  NONE
};

// Walks to a chair, orders, eats whatever it is brought, pays for what it had ordered, and walks back.
// Its object has scale 1 and faces right; it carries a collider, and has the children "character" and an OrderCloud.
template <NamedEnum T>
class Customer : public Owner {
 public:
  Customer(BaseFeedingController<T>& controller, Object& customer)
      : _controller(controller),
        _customer(customer),
        _collider(customer.Get<Collider>()),
        _animator(customer.Child("character").Get<Animator>()),
        _hand(customer.Child("character/Telo/Ruka_2/hand")),
        _cloud(customer.FindInTree<OrderCloud>()) {
    // A guest can be touched only while it waits: SitDown switches the collider on, and
    // StopWaiting switches it off again.
    _collider->SetEnabled(false);
  }

  Object& Self() const { return *_customer; }
  CustomerState GetState() const { return _state; }
  bool IsReady() const { return GetState() == CustomerState::STATE_CUSTOMER_IS_READY_TO_START; }
  bool IsWaiting() const { return GetState() == CustomerState::STATE_WAITING_ORDER; }
  // It is waiting, and no tray is on its way to it.
  bool CanBeServed() const { return IsWaiting() && _waitingForFood.IsPlaying(); }
  // The order is kept until Reset, so this can still be true of a guest who is eating or leaving.
  bool HasOrdered(T type) const { return std::ranges::count(_orderedFood, type) > 0; }

  // Call it only when IsReady. The walk itself begins with the next Update, and the same duration
  // serves for the way back.
  void StartCustomer(const Seat& seat, float speed) {
    _seat = seat;
    _walkSeconds = MathExtensions::GetTimeBySpeed(seat.StartPoint(), seat.FinalPoint(), speed);
    _state = CustomerState::STATE_MOVING_TO_FINAL_POINT;
  }

  // Every frame.
  void Update() {
    if (_state == CustomerState::STATE_MOVING_TO_FINAL_POINT) MoveCustomerToFinalPoint();
    if (_state == CustomerState::STATE_CUSTOMER_DONT_RECEIVE_ORDER) GiveUp();
    if (_state == CustomerState::STATE_RESET_CUSTOMER) Reset();
  }

  // Stops the patience timer but leaves the state at waiting. IsWaiting then stays true while
  // CanBeServed turns false, which is how a guest with a tray on its way is told apart.
  void KillWaitingTween() { _waitingForFood.Kill(); }
  void HideOrder() { _cloud->Hide(); }

  // Eating begins at once, while the tray is still sliding into place. The tray must stay lent
  // until CheckAndTakeFood returns it.
  void ReceiveOrder(Tray<T>& tray) {
    StopWaiting();
    // A food drawn at 130 on the tray drops to 22, below the 25 by which a seated guest is raised.
    Extensions::ChangeOrder(tray.Self(), kTrayOrderShift);
    tray.SlideTo(_seat.TrayPoint(), kTraySeconds);
    tray.ScaleTo(tray.Self(), kTrayScaleOnTable, kTraySeconds);
    Run(CheckAndTakeFood(&tray));
  }

 private:
  static constexpr float kPatienceSeconds = 15;
  static constexpr float kHopSeconds = 0.2f;
  static constexpr float kHopUp = 1.2f;
  static constexpr float kHopDown = 0.9f;
  // Above the sprites' own orders: whoever walks passes in front of those who sit.
  static constexpr int kOrderWalkingIn = 30;
  static constexpr int kOrderSeated = 25;
  static constexpr int kOrderLeaving = 40;
  static constexpr int kFoodInHandOrder = 32;
  // From above the counter to just behind a seated customer.
  static constexpr int kTrayOrderShift = -108;
  static constexpr float kTrayScaleOnTable = 0.15f;
  static constexpr float kTraySeconds = 0.5f;
  static constexpr float kFoodFadeSeconds = 0.5f;

  void MoveCustomerToFinalPoint() {
    _state = CustomerState::NONE;
    RaiseOrder(kOrderWalkingIn);
    // The sprite faces right, so it is mirrored for a walk to the left, as from x 5 to x -2.
    if (_seat.StartPoint().x > _seat.FinalPoint().x) TurnRound();
    _animator->PlayState("walk");
    Self().SetPosition(_seat.StartPoint());
    MoveTo(Self(), _seat.FinalPoint(), _walkSeconds).Ease(Ease::Linear).OnComplete([this] { SitDown(); });
  }

  void SitDown() {
    _state = CustomerState::STATE_WAITING_ORDER;
    _collider->SetEnabled(true);
    RaiseOrder(kOrderSeated);
    // The guest arrives with its back to the start point, and turns only if this chair looks that
    // way.
    if (_seat.FacesStartPoint()) TurnRound();
    Hop(kHopUp).OnComplete([this] { _animator->SetTrigger("idle_sit"); });
    ChoiceFood();
    // The timer only sets the state; GiveUp follows in the next Update.
    _waitingForFood =
        After(kPatienceSeconds, Clock::Real, [this] { _state = CustomerState::STATE_CUSTOMER_DONT_RECEIVE_ORDER; });
  }

  // Shuffling the menu and cutting it short gives an order without repeats, provided that the
  // icons' names differ. Each name must also be that of a value of T. Once time is over the order
  // is still made, but not shown.
  void ChoiceFood() {
    std::vector<std::string> order = _cloud->Menu();
    Random::Shuffle(order);
    order.resize(AgeController::IsAge(Age::AGE_TWO_PLUS) ? 1 : Random::Int(1, 3));
    for (const std::string& name : order) _orderedFood.push_back(EnumNamed<T>(name).value());
    if (!_controller.TimeIsOver()) _cloud->Show(order);
  }

  void StopWaiting() {
    _state = CustomerState::NONE;
    _collider->SetEnabled(false);
    // A timer left running could send the guest into GiveUp in the middle of its meal.
    KillWaitingTween();
    HideOrder();
  }

  void GiveUp() {
    if (!_controller.TimeIsOver()) AudioPlayer::Instance().Play("zb-27");
    StopWaiting();
    _animator->SetTrigger("dont_receive");
    MoveCustomerToExit();
  }

  // Takes the foods last added first, and waits a second after each clip: three clips of 2 seconds
  // take 9 seconds. The foods move from the tray to this list, so ReturnTray finds none left on
  // it, and OnAllFoodEaten has to return them. An empty tray leads straight to a payment with no
  // matches.
  Routine CheckAndTakeFood(Tray<T>* tray) {
    std::vector<Food<T>> foodReceived;
    while (!tray->IsEmpty()) {
      const float seconds = Eat(foodReceived.emplace_back(tray->GetFood(*_hand)));
      co_await Wait::Seconds(seconds + 1, Clock::Real);
    }
    Extensions::FadeRecursively(*this, tray->Self(), 0, kTraySeconds).OnComplete([this, tray] {
      _controller.Trays().ReturnTray(*tray);
    });
    OnAllFoodEaten(foodReceived);
  }

  // Returns how long it takes.
  float Eat(const Food<T>& food) {
    // The kind's name decides the animation, so a new drink needs "drink" in its enum name.
    const bool isDrink = Text::Contains(Text::Lower(EnumName(food.ownEnum)), "drink");
    _animator->SetTrigger(isDrink ? "drink" : "eat");
    AudioPlayer::Instance().Play("Klient est");
    const float seconds = Extensions::GetCurrentClipLength(*_animator, isDrink ? "Anim_Drinking" : "Anim_Eating");
    Sprite& sprite = food.ownTransform->template Get<Sprite>();
    sprite.SetOrder(kFoodInHandOrder);
    // The fade ends together with the clip: for one of 2 seconds it starts at 1.5.
    FadeTo(sprite, 0, kFoodFadeSeconds).Delay(seconds - kFoodFadeSeconds);
    return seconds;
  }

  // Counts the ordered foods that came, not the foods eaten, so extras and duplicates add nothing.
  // If yellow, red and pink were ordered and red, red and brown came, the payment is for 1 of 3.
  void OnAllFoodEaten(const std::vector<Food<T>>& foodReceived) {
    const auto wasReceived = [&](T type) { return std::ranges::count(foodReceived, type, &Food<T>::ownEnum) > 0; };
    _controller.TakePayment(static_cast<int>(std::ranges::count_if(_orderedFood, wasReceived)),
                            static_cast<int>(_orderedFood.size()));
    for (const Food<T>& food : foodReceived) _controller.Trays().ReturnFood(food);
    MoveCustomerToExit();
  }

  void MoveCustomerToExit() {
    After(0.25f, Clock::Real, [this] {
      _animator->SetTrigger("walk");
      RaiseOrder(kOrderLeaving);
      // The reverse of the test in SitDown: whoever already looks towards the start point can walk
      // off without turning.
      if (!_seat.FacesStartPoint()) TurnRound();
      StartSequence()
          .Then(Hop(-kHopDown))
          .Then(MoveTo(Self(), _seat.StartPoint(), _walkSeconds).Ease(Ease::Linear))
          .OnComplete([this] { _state = CustomerState::STATE_RESET_CUSTOMER; });
    });
  }

  // Undoes what the visit changed. The chair is released only here, so it stays taken until its
  // guest has walked all the way out.
  void Reset() {
    _state = CustomerState::NONE;
    RaiseOrder(0);
    Self().SetScale(1);
    _orderedFood.clear();
    _cloud->Clear();
    _seat.Release();
    After(1, Clock::Real, [this] { _state = CustomerState::STATE_CUSTOMER_IS_READY_TO_START; });
  }

  Tween Hop(float height) { return MoveYTo(Self(), Self().Position().y + height, kHopSeconds); }
  void TurnRound() { Self().SetScale(Self().Scale() * Vec2(-1, 1)); }
  // Applies only the difference from the last raise, so raises replace each other and do not add
  // up: going from 0 to 30, 25, 40 and 0 shifts the order by 30, -5, 15 and -40.
  void RaiseOrder(int raise) { Extensions::ChangeOrder(Self(), raise - std::exchange(_raise, raise)); }

  BaseFeedingController<T>& _controller;
  Handle<Object> _customer;
  Handle<Collider> _collider;
  Handle<Animator> _animator;
  Handle<Object> _hand;
  Handle<OrderCloud> _cloud;

  CustomerState _state = CustomerState::STATE_CUSTOMER_IS_READY_TO_START;
  Seat _seat;
  float _walkSeconds = 0;
  int _raise = 0;
  std::vector<T> _orderedFood;
  Tween _waitingForFood;
};
