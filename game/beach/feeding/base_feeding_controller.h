#pragma once

#include <algorithm>
#include <functional>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/content/fields.h"
#include "engine/draw/camera.h"
#include "game/beach/feeding/customer.h"
#include "game/core/helpers/random_list.h"
#include "game/core/hud/game_hud.h"
#include "game/core/hud/money_controller.h"
#include "game/core/hud/star_rules.h"
#include "game/core/level/base_scene_controller.h"

// What the pointer is for.
enum class FeedingState { STATE_GIVE_ORDER };

// A minute of serving seated customers from a tray. Older children fill the tray with anything and drag it; younger
// ones can only take what is ordered, and the tray goes by itself. Each member of T is also the name of the object that
// is tapped to take that food, and of its icon in the customers' clouds.
// Fields: `points`, whose groups named "visit" hold start points and those named "final" chairs; `customers`;
// `trayPrefab`, `outTrayPos` and `resetTrayPos` (see TraySupply); `tablePosition`, where the coins land.
template <NamedEnum T>
class BaseFeedingController : public BaseSceneController {
 public:
  bool TimeIsOver() const { return _hud->IsTimeOver(); }
  TraySupply<T>& Trays() { return *_trays; }
  // Those who are walking, seated or leaving.
  int GetCharactersChairCount() const {
    return static_cast<int>(std::ranges::count_if(_customers, std::not_fn(&Customer<T>::IsReady)));
  }

  // A meal that ends after the countdown still counts for the stars, but brings no coins.
  void TakePayment(int foodsMatched, int foodsOrdered) {
    _serveQuality.push_back(static_cast<float>(foodsMatched) / static_cast<float>(foodsOrdered));
    if (TimeIsOver()) return;
    MoneyController::Instance().PutCoinOnTable(kCoinStart, foodsMatched, {.position = _tablePosition->Position()});
  }

  void ListFields(Fields& fields) override {
    fields.Required("points", _points);
    fields.Required("customers", _customersHolder);
    fields.Required("trayPrefab", _trayPrefab);
    fields.Required("outTrayPos", _outTrayPos);
    fields.Required("resetTrayPos", _resetTrayPos);
    fields.Required("tablePosition", _tablePosition);
  }

 protected:
  // Once, to stock the foods and start the scenery; and every frame, before the pointer is acted on.
  virtual void LoadInfo() {}
  virtual void FUpdate() {}

  // These end when the time is over.
  std::vector<Tween> _destroyableTweens;

 private:
  static constexpr int kGameSeconds = 60;
  static constexpr int kMaxCustomersToServe = 5;
  static constexpr float kWalkingSpeed = 4;
  static constexpr Vec2 kCoinStart{0, -0.4f};

  void OnCreate() override {
    _hud = GameHud::Open(*this, {});
    _hud->TimeIsOver.Add(*this, &BaseFeedingController::OnTimeIsOverHandler);
    _hud->StartTimer(kGameSeconds);
    _trays = std::make_unique<TraySupply<T>>(*_trayPrefab, _outTrayPos->Position(), _resetTrayPos->Position());
    LoadInfo();
  }

  void OnStart() override {
    AudioPlayer::Instance().Play("Zvyk morya", 1, 0.2f, true);
    for (const Handle<Object>& group : _points->Children()) {
      const std::string name = Text::Lower(group->Name());
      if (Text::Contains(name, "visit")) {
        std::ranges::copy(group->Children(), std::back_inserter(_customerStartPoints));
      } else if (Text::Contains(name, "final")) {
        std::ranges::copy(group->Children(), std::back_inserter(_customerFinalPoints));
      }
    }
    for (const Handle<Object>& child : _customersHolder->Children()) {
      _customers.push_back(std::make_unique<Customer<T>>(*this, *child));
    }
    _randomCustomerNumber = Extensions::RandomList<int>(Extensions::ToListOfIntegers(_customersHolder->ChildCount()));
  }

  void SUpdate() override {
    if (AgeController::IsAge(Age::AGE_TWO_PLUS)) SendTrayByItself();
    if (TimeIsOver() && !_hud->IsFinished() && MoneyController::Instance().CoinsOnTable().empty()) OnAllMoneyTaken();
    if (IsCustomerDue() && IsChairAvailable() && IsCustomerAvailable()) StartCustomer();
    for (const auto& customer : _customers) customer->Update();
    FUpdate();
    if (_sceneState == FeedingState::STATE_GIVE_ORDER) TakeInput();
    CurrentTray().UpdateScale();
  }

  // Only taking a food brings on a further customer, so a slow child is never crowded.
  bool IsCustomerDue() const { return !TimeIsOver() && (GetCharactersChairCount() == 0 || _isFirstItemTakenInTray); }
  bool IsChairAvailable() const { return std::ranges::any_of(_customerFinalPoints, Seat::IsFree); }
  bool IsCustomerAvailable() const { return std::ranges::any_of(_customers, &Customer<T>::IsReady); }

  void StartCustomer() {
    std::vector<Handle<Object>> freeChairs;
    std::ranges::copy_if(_customerFinalPoints, std::back_inserter(freeChairs), Seat::IsFree);
    int number = _randomCustomerNumber.Get();
    while (!_customers[number]->IsReady()) number = _randomCustomerNumber.Get();
    _customers[number]->StartCustomer(Seat(*Random::Pick(freeChairs), _customerStartPoints), kWalkingSpeed);
    _isFirstItemTakenInTray = false;
  }

  void TakeInput() {
    if (mouseDown && !TimeIsOver()) Press();
    if (draggableObject && mouseDrag) DragTray();
    if (draggableObject && mouseUp) ReleaseTray();
  }

  void Press() {
    const Handle<Collider> touched = TouchedColliderWorld();
    if (!touched) return;
    const bool isOlder = AgeController::IsAge(Age::AGE_FIVE_PLUS);
    if (const std::optional<T> type = EnumNamed<T>(touched->Self().Name())) {
      const auto wants = [&](Customer<T>& each) { return each.CanBeServed() && (isOlder || each.HasOrdered(*type)); };
      if (!FindCustomer(wants)) return;
      _isFirstItemTakenInTray = true;
      _trays->TakeFood(*type);
    } else if (isOlder && &touched->Self() == &CurrentTray().Self()) {
      CurrentTray().Halt();
      draggableObject = touched->Self();
    } else if (Customer<T>* customer = isOlder ? nullptr : CustomerToServeAtPointer()) {
      CurrentTray().Self().SetPosition(customer->Self().Position());
      CurrentTray().UpdateScale();
      customer->ReceiveOrder(_trays->TakeNewTray());
    }
  }

  void DragTray() {
    draggableObject->SetPosition(
        glm::mix(draggableObject->Position(), Camera::Main().ToWorld(*currMouseScreenPos), 0.5f));
  }

  void ReleaseTray() {
    draggableObject = nullptr;
    Tray<T>& tray = CurrentTray();
    tray.SetTouchable(false);
    if (Customer<T>* customer = TimeIsOver() ? nullptr : CustomerToServeAtPointer()) {
      customer->ReceiveOrder(_trays->TakeNewTray());
    } else {
      // Not to where it was grabbed: it may have been sliding in then.
      tray.SlideTo(tray.StartPosition(), 0.5f).OnComplete([&tray] { tray.SetTouchable(true); });
    }
  }

  // To the first customer who has ordered all that is on it; away, if those who wait want something else.
  void SendTrayByItself() {
    if (!CanServe()) return;
    const auto accepts = [this](Customer<T>& each) {
      return std::ranges::all_of(CurrentTray().FoodContaining(),
                                 [&](const Food<T>& food) { return each.HasOrdered(food.ownEnum); });
    };
    if (Customer<T>* customer = FindCustomer([&](Customer<T>& each) { return each.CanBeServed() && accepts(each); })) {
      customer->KillWaitingTween();
      Tray<T>& tray = _trays->TakeNewTray();
      tray.SlideTo(customer->Self().Position(), 1)
          .OnUpdate([&tray] { tray.UpdateScale(); })
          .OnComplete([customer, &tray] { customer->ReceiveOrder(tray); });
    } else if (FindCustomer([&](Customer<T>& each) { return each.IsWaiting() && !accepts(each); })) {
      _trays->DropCurrentTray();
    }
  }

  Tray<T>& CurrentTray() const { return _trays->CurrentTray(); }
  bool CanServe() const { return !CurrentTray().IsEmpty() && _trays->HasSpareTray(); }

  Customer<T>* CustomerToServeAtPointer() const {
    const Handle<Collider> touched = TouchedColliderWorld();
    if (!touched || !CanServe()) return nullptr;
    return FindCustomer([&](Customer<T>& each) { return &each.Self() == &touched->Self() && each.CanBeServed(); });
  }

  // The first, or null.
  Customer<T>* FindCustomer(const std::predicate<Customer<T>&> auto& test) const {
    for (const auto& customer : _customers) {
      if (test(*customer)) return customer.get();
    }
    return nullptr;
  }

  void OnTimeIsOverHandler() {
    _hud->StopTimer();
    for (const auto& customer : _customers) customer->HideOrder();
    for (Tween& tween : _destroyableTweens) tween.Kill();
  }

  void OnAllMoneyTaken() {
    GameHud::DisableTouches();
    _hud->Finish(CalculateStars());
  }

  int CalculateStars() const { return StarRules::ForServes(_serveQuality, kMaxCustomersToServe); }

  Handle<Object> _points;
  Handle<Object> _customersHolder;
  Handle<Object> _trayPrefab;
  Handle<Object> _outTrayPos;
  Handle<Object> _resetTrayPos;
  Handle<Object> _tablePosition;

  Handle<GameHud> _hud;
  FeedingState _sceneState = FeedingState::STATE_GIVE_ORDER;
  std::unique_ptr<TraySupply<T>> _trays;
  std::vector<std::unique_ptr<Customer<T>>> _customers;
  Extensions::RandomList<int> _randomCustomerNumber;
  std::vector<Handle<Object>> _customerStartPoints;
  std::vector<Handle<Object>> _customerFinalPoints;
  // For each meal, the share of its order that was met.
  std::vector<float> _serveQuality;
  // Since the last customer set off.
  bool _isFirstItemTakenInTray = false;
};
