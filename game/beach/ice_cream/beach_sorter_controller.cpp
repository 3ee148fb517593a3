/*
 * Runs one timed round at the ice-cream bar, with a SorterBar for each order. OnUpdate calls a
 * random customer when the counter's final point is free, opens an order once that customer is
 * waiting and the ice cream is back on the stand, and hands every frame to the latest SorterBar.
 * The round ends at the time-out if the latest order has been handed over, and otherwise when the
 * order still open is given.
 */
#include "game/beach/ice_cream/beach_sorter_controller.h"

#include "engine/engine.h"
#include "game/beach/ice_cream/bar_camera.h"
#include "game/beach/ice_cream/ice_cream_stand.h"
#include "game/beach/ice_cream/sorter_customer.h"
#include "game/core/helpers/extensions.h"
#include "game/core/hud/game_hud.h"
#include "game/core/hud/money_controller.h"
#include "game/core/sound/audio_player.h"

namespace {

constexpr int kGameSeconds = 80;
constexpr Vec2 kTimerExit{343, 115};
constexpr float kSeaFadeInSeconds = 1;
constexpr float kFirstLookSeconds = 0.7f;
constexpr int kSellerLoweredBy = 4;
constexpr int kCoinsForIceCream = 4;

}  // namespace

void BeachSorterController::ListFields(Fields& fields) {
  fields.Required("customers", _customers);
  fields.Required("seller", _seller);
  fields.Required("bar", _bar);
  fields.Required("points", _points);
}

void BeachSorterController::OnCreate() {
  AudioPlayer::Instance().Play("Zvyk morya", kSeaFadeInSeconds, 1, true);
  _hud = GameHud::Open(*this, {});
  _hud->TimeIsOver.Add(*this, &BeachSorterController::OnTimeIsOverHandler);
  _hud->StartTimer(kGameSeconds);
}

void BeachSorterController::OnStart() {
  _counter = CounterPoints(*_points);
  // SorterBar looks up this same child, so the ice cream that is checked for here is the one it
  // fills.
  _stand = _bar->Child("Stand").Get<IceCreamStand>();
  Extensions::ChangeOrder(*_seller, -kSellerLoweredBy);

  const std::vector<Handle<SorterCustomer>> customers = _customers->AllInTree<SorterCustomer>();
  for (const Handle<SorterCustomer>& customer : customers) {
    customer->OnStateChangedEvent.Add(*this, &BeachSorterController::OnCustomerStateChanged);
  }
  _randomCustomer = Extensions::RandomList<Handle<SorterCustomer>>(customers);
  After(kFirstLookSeconds, Clock::Game, [this] { BarCamera::ShowEntrance(*this); });
}

void BeachSorterController::OnUpdate() {
  // Once time is over nobody new is called, but a customer called before that can still order
  // below until the game is finished.
  if (_counter.IsFinalPointAvailable() && !_hud->IsTimeOver()) {
    _customer = _randomCustomer.Get();
    _customer->StartCustomer(_counter);
  }
  const bool isWaiting = _customer && _customer->State() == CustomerBeachState::STATE_WAITING_ORDER;
  // The customer before may still be walking off with the ice cream, and a new order would talk over the pop-up.
  if (isWaiting && _stand->HasIceCream() && !_hud->IsFinished()) TakeOrder(*_customer);
  if (_sorterBar) _sorterBar->SorterBarUpdate();
}

void BeachSorterController::OnCustomerStateChanged(CustomerBeachState state) {
  // The ice cream hangs in the customer's hand until this state comes. HasIceCream is false for
  // that long, which holds back the next order.
  if (state == CustomerBeachState::STATE_RESET_CUSTOMER) _stand->ReturnIceCreamToPool();
}

void BeachSorterController::TakeOrder(SorterCustomer& customer) {
  // The new bar is built before the old one is destroyed. Its constructor already enters the wafer
  // state, but OrderGiven comes only after four choices, so subscribing afterwards misses nothing.
  _sorterBar = std::make_unique<SorterBar>(customer, *_bar, _seller->Child(0).Get<IceCreamSeller>());
  _sorterBar->OrderGiven.Add(*this, &BeachSorterController::OnOrderGiven);
}

void BeachSorterController::OnOrderGiven(SorterCustomer& customer) {
  MoneyController::Instance().ReceiveMoney(customer.Self().Position(), kCoinsForIceCream);
  if (_hud->IsTimeOver()) {
    GameHud::DisableTouches();
    _hud->Finish(CalculateStars());
  } else {
    ++_servedInTime;
  }
}

void BeachSorterController::OnTimeIsOverHandler() {
  _hud->StopTimer(kTimerExit);
  if (_sorterBar) _sorterBar->HideFingerTutorial();
  // STATE_RESET_BAR means that the latest ice cream has been handed over. In any other state, NONE
  // included, the game goes on and OnOrderGiven finishes it.
  if (BarState() == BeachSorterBarState::STATE_RESET_BAR) _hud->Finish(CalculateStars());
}

int BeachSorterController::CalculateStars() const { return MathExtensions::Normalize(_servedInTime, 1, 3); }
