/*
 * Runs a timed round of serving: a spoken line with a camera pan, the counter sliding in, then one
 * customer after another until the time is up. `_currentServicedCustomer` is the one whose order
 * is being filled; CustomerGenerator sets it, and ServeNextAfter clears it when the tray arrives
 * or the customer leaves. The rewards gathered on the way decide the stars at the end.
 */
#include "game/forest/picnic/forest_controller.h"

#include <algorithm>

#include "engine/engine.h"
#include "game/core/customers/point_mark.h"
#include "game/core/finding/finder_rules.h"
#include "game/core/hud/game_hud.h"
#include "game/core/hud/money_controller.h"
#include "game/core/hud/star_rules.h"
#include "game/core/hud/time_controller.h"
#include "game/core/sound/audio_player.h"
#include "game/forest/picnic/forest_counter.h"
#include "game/forest/picnic/forest_meal.h"

using enum CustomerForestState;

namespace {

constexpr int kGameSeconds = 60;
constexpr int kMaxCustomersToServe = 5;
// The birds fall silent for this last share of the time.
constexpr float kQuietShare = 0.1f;
constexpr float kPanStartX = -16;
constexpr float kPanDelay = 0.3f;
constexpr float kCounterShownY = 4.7f;
constexpr float kCounterHiddenY = -3.5f;
constexpr float kCounterSlideSeconds = 0.25f;

// On a nearly square screen the camera stands higher.
Vec2 GetCameraPosition(float aspect) { return {kPanStartX, FinderRules::IsNarrow(aspect) ? 0.7f : 0}; }

}  // namespace

void ForestController::ListFields(Fields& fields) {
  fields.Required("startPointsPool", _startPointsPool);
  fields.Required("sittinPointsPool", _sittinPointsPool);
  fields.Required("customerPool", _customerPool);
  fields.Required("foodAsortment", _foodAsortment);
}

void ForestController::OnCreate() {
  _hud = GameHud::Open(*this, {.timerHidden = {0, 220}, .timerShown = {0, 0}});
  _hud->TimeIsOver.Add(*this, &ForestController::OnTimeIsOverHandler);
  Camera::Main().Self().SetPosition(GetCameraPosition(Display::Aspect()));

  _randomCustomerNumber = Extensions::RangeI(0, static_cast<int>(_customerPool.size()));
  _foodAsortment->OnTrayArrived.Add(*this, &ForestController::StartMeal);
  for (const auto& customer : _customerPool) {
    customer->OnOrderFailed.Add(*_foodAsortment, &ForestCounter::ClearCurrentTray);
    customer->OnLeft.Add(*this, [this, customer] { ServeNextAfter(*customer); });
  }
}

void ForestController::OnStart() {
  const float line = AudioPlayer::Instance().PlaySpeech("zb-34");
  // The pan ends together with the line: for 5 seconds of speech it waits 0.3 and moves for 4.7.
  // The lower bound of 0 keeps a line shorter than the delay from giving a negative duration.
  MoveXTo(Camera::Main(), 0, std::max(line - kPanDelay, 0.f)).Delay(kPanDelay).Ease(Ease::Linear).OnComplete([this] {
    OpenCounter();
  });
}

void ForestController::OpenCounter() {
  _hud->StartTimer(kGameSeconds);
  MoveYTo(*_foodAsortment, kCounterShownY, kCounterSlideSeconds).OnComplete([this] {
    // Until this is set, OnUpdate passes no touches to the counter.
    _readyToStart = true;
    CustomerGeneratorController();
    After(3, Clock::Real, [this] { Explain(); });
  });
}

void ForestController::Explain() {
  const float line = AudioPlayer::Instance().PlaySpeech("zb-18");
  After(line + 0.2f, Clock::Real, [] { AudioPlayer::Instance().PlaySpeech("zb-37"); });
}

// The end of the time only stops the timer. The round itself is closed by OnUpdate, once
// IsEverythingOver holds.
void ForestController::OnTimeIsOverHandler() { _hud->StopTimer(); }

void ForestController::OnUpdate() {
  // The test of IsFinished keeps the ending from being run again in later frames.
  if (!_hud->IsFinished() && IsEverythingOver()) EndOfTheGame();
  for (const auto& customer : _customerPool) customer->ForestCharUpdate();
  if (_readyToStart && !_hud->IsFinished()) _foodAsortment->TouchController(_currentServicedCustomer);
  if (TimeController::Instance().TimeToArrowAngle() > kQuietShare) _birds.Update();
}

void ForestController::CustomerGeneratorController() {
  // One customer orders at a time. An attempt that comes to nothing here is not queued; the next
  // one comes when ServeNextAfter runs again.
  if (_hud->IsTimeOver() || _currentServicedCustomer) return;
  if (FreePlacesIsAvailable() && ReadyCustomersIsAvailable()) CustomerGenerator();
}

std::vector<Handle<Object>> ForestController::FreeStartPoints() const {
  std::vector<Handle<Object>> starts = _startPointsPool->Children();
  std::erase_if(starts, [](const Handle<Object>& point) { return PointMark::IsEmployed(*point); });
  return starts;
}

// Needs a customer who is ready to start, or the loop would never end, and a free start point to
// pick from. CustomerGeneratorController makes its checks before it calls this.
void ForestController::CustomerGenerator() {
  do {
    _currentServicedCustomer = _customerPool[_randomCustomerNumber.GetRandom()];
  } while (!_currentServicedCustomer->Is(STATE_CUSTOMER_IS_READY_TO_START));
  const std::vector<Handle<Object>> starts = FreeStartPoints();
  Object& start = *Random::Pick(starts);
  // A start point and its seat share an index: whoever starts at child 2 of the one pool sits at
  // child 2 of the other. Both pools must keep the same order.
  _currentServicedCustomer->StartCustomer(start, _sittinPointsPool->Child(start.SiblingIndex()));
}

void ForestController::ServeNextAfter(ForestFeedingCustomer& customer) {
  // A served customer comes through here twice, when the tray arrives and again on leaving. By the
  // second time somebody else may be current, and must not lose the turn.
  if (_currentServicedCustomer == customer) _currentServicedCustomer = nullptr;
  CustomerGeneratorController();
}

void ForestController::StartMeal(ForestFeedingCustomer& customer, ForestFeedingTray& tray) {
  // Done before the meal begins, so that the next customer can order while this one eats.
  ServeNextAfter(customer);
  // The callback holds the customer and the tray by reference, so both must outlast the meal.
  Run(ForestMeal::CheckFoodOnTray(customer, tray, [this, &customer, &tray](float reward) {
    _serveQuality.push_back(reward);
    _foodAsortment->TakeBack(tray);
    customer.FinishMeal(reward);
  }));
}

bool ForestController::IsAnyCustomer(CustomerForestState state) const {
  return std::ranges::any_of(_customerPool, [state](const auto& customer) { return customer->Is(state); });
}

bool ForestController::IsEverythingOver() const {
  // Time alone does not end the round: coins left on the table or an order still open hold it
  // back.
  return _hud->IsTimeOver() && MoneyController::Instance().CoinsOnTable().empty() && !IsSomebodyRecieveOrder() &&
         !IsSomebodyWaitingOrder();
}

void ForestController::EndOfTheGame() {
  _foodAsortment->Close();
  MoveYTo(*_foodAsortment, kCounterHiddenY, kCounterSlideSeconds);
  _hud->Finish(CalculateStars());
}

int ForestController::CalculateStars() const { return StarRules::ForServes(_serveQuality, kMaxCustomersToServe); }
