/*
 * Runs a timed barbecue round from OnUpdate. While time remains, a random customer is started
 * whenever the final point is free. A customer who waits to order gets a fresh grill, and
 * customers and grill are then updated in each frame. When the time is over nobody new is started,
 * but those under way are still updated, and the round closes once all are idle.
 */
#include "game/forest/barbecue/forest_sorter_controller.h"

#include "engine/engine.h"
#include "game/core/customers/point_mark.h"
#include "game/core/hud/game_hud.h"
#include "game/core/sound/audio_player.h"
#include "game/forest/barbecue/camera_focus.h"
#include "game/forest/barbecue/forest_sorter_customer.h"
#include "game/forest/barbecue/forest_sorter_grill.h"
#include "game/forest/barbecue/order_sticker.h"

using enum ForestSorterCustomerState;

namespace {

constexpr float kSecondsBeforeCount = 3;
constexpr int kRoundSeconds = 100;
constexpr float kClosingSeconds = 0.4f;
constexpr int kMostStars = 3;
constexpr int kCoinsPerBarbecue = 2;

}  // namespace

// Defined here, where the customer and grill classes are complete types, as the unique_ptr members
// need when they are destroyed.
ForestSorterController::ForestSorterController() = default;
ForestSorterController::~ForestSorterController() = default;

void ForestSorterController::ListFields(Fields& fields) {
  fields.Required("customers", _customers);
  fields.Required("points", _points);
  fields.Required("coockingpoints", _coockingpoints);
  fields.Required("grill", _grill);
  fields.Required("helpSticker", _helpSticker);
  fields.Required("grillHelperPoint", _grillHelperPoint);
}

void ForestSorterController::OnCreate() {
  // Between the wallet and the order card: right of the card it hangs over the customer's head and the skewer.
  _hud = GameHud::Open(*this, {.timerHidden = {-332, 220}, .timerShown = {-332, 0}, .payForScene = true});
  _hud->TimeIsOver.Add(*this, &ForestSorterController::TimeIsOverHandler);

  _startPoint = _points->Child("Start_point");
  _finalPoint = _points->Child("Final_point");
  _afterServicePoint = _points->Child("After_service_point");

  std::vector<Handle<ForestSorterCustomer>> everyone;
  for (const Handle<Object>& child : _customers->Children()) {
    // Each customer lives in its own allocation, so the handles in `everyone` still point to it
    // when the vector grows.
    everyone.emplace_back(*_customer.emplace_back(std::make_unique<ForestSorterCustomer>(*child, *this)));
  }
  _randomCustomer = Extensions::RandomList<Handle<ForestSorterCustomer>>(everyone);
}

void ForestSorterController::OnStart() {
  After(kSecondsBeforeCount, Clock::Real, [this] { _hud->StartTimer(kRoundSeconds); });
}

void ForestSorterController::TimeIsOverHandler() { _hud->StopTimer(); }

void ForestSorterController::OnUpdate() {
  if (!_hud->IsTimeOver()) {
    _birds.Update();
    if (!PointMark::IsEmployed(*_finalPoint)) {
      _randomCustomer.Get()->StartCustomer(*_startPoint, *_finalPoint, *_afterServicePoint);
    }
  } else if (AreAllCustomersIdle() && !std::exchange(_popUpWasShown, true)) {
    // Runs a single time: && leaves the flag alone until all are idle, and the exchange then lets
    // only the first such frame through.
    EndOfTheGame();
  }

  for (const auto& customer : _customer) {
    // The flag keeps a customer who is still waiting from getting another grill in each frame.
    if (customer->GetCustomerState() == STATE_WAITING_ORDER && !customer->GetIsMadeOrder()) TakeOrder(*customer);
    customer->UpdateCustomer();
  }
  // Empty before the first order, and again after EndOfTheGame, which may have run earlier in this
  // same frame.
  if (_sorterGrill) _sorterGrill->ForestGrillUpdate();
}

Handle<ForestSorterGrill> ForestSorterController::CurrentGrill() const {
  return _sorterGrill ? Handle<ForestSorterGrill>(*_sorterGrill) : nullptr;
}

void ForestSorterController::TakeOrder(ForestSorterCustomer& customer) {
  // Asked before the lines below change the customer's flag and the grill, so that this order
  // cannot affect the answer.
  const bool isFirstOrder = !IsGettingFirstOrder();
  customer.SetIsMadeOrder(true);
  // The new grill is built before the previous one is destroyed, so both exist for a moment.
  _sorterGrill = std::make_unique<ForestSorterGrill>(customer, *_coockingpoints, *_grill, *_helpSticker, *this);

  const auto begin = [this] { _sorterGrill->SetForestGrillState(ForestSorterGrillState::STATE_GET_SKEWER); };
  // The first order is always spoken, and the grill starts when the speech has ended. Later ones
  // are spoken only on a lucky draw with no other sound playing, and otherwise start at once.
  if (isFirstOrder || (Random::Int(0, 5) == 0 && !AudioPlayer::Instance().IsSoundPlaying())) {
    After(AudioPlayer::Instance().Play("zb-97"), Clock::Real, begin);
  } else {
    begin();
  }
}

bool ForestSorterController::AreAllCustomersIdle() const {
  return std::ranges::all_of(
      _customer, [](const auto& customer) { return customer->GetCustomerState() == STATE_CUSTOMER_IS_READY_TO_START; });
}

// Stars stop at three but coins do not: five barbecues give 3 stars and 10 coins.
int ForestSorterController::SetStarsCount() const { return std::min(_succcessfulBarbecueCount, kMostStars); }

void ForestSorterController::EndOfTheGame() {
  _sorterGrill.reset();
  for (const auto& customer : _customer) customer->KillTweens();
  AudioPlayer::Instance().Stop();
  BarbecueFocus::SetDeffaultFocus(*this, kClosingSeconds).OnComplete([this] {
    GameHud::DisableTouches();
    _customers->SetOn(false);
    _helpSticker->SlideTo(BarbecueOrderSticker::kAtTheEnd);
    _hud->Finish(SetStarsCount(), kCoinsPerBarbecue * _succcessfulBarbecueCount);
  });
}
