/*
 * Runs the stand from order to payment. The bar calls a customer, TakeOrder picks what is wanted,
 * and presses start popcorn and candy, whose events put the results on the current tray. A press
 * with a full tray serves it and clears the table for a new one; a customer whose patience ends
 * clears it unserved. When the time is up no more customers are called, and the game finishes once
 * no coins lie on the table.
 */
#include "game/circus/stand/circus_feeding_controller.h"

#include <stdexcept>

#include "engine/engine.h"
#include "game/circus/stand/circus_feeding_popcorn_package.h"
#include "game/circus/stand/circus_feeding_sugar_package.h"
#include "game/circus/stand/circus_feeding_tray.h"
#include "game/circus/stand/cotton_candy_maker.h"
#include "game/circus/stand/popcorn_machine.h"
#include "game/circus/stand/stand_bar.h"
#include "game/circus/stand/stand_order_cloud.h"
#include "game/core/helpers/extensions.h"
#include "game/core/hud/game_hud.h"
#include "game/core/hud/money_controller.h"
#include "game/core/hud/star_rules.h"
#include "game/core/progress/age_controller.h"
#include "game/core/sound/audio_player.h"

namespace {

constexpr int kGameSeconds = 60;
constexpr int kMaxCustomersToServe = 3;
// An order has two parts, so two matches make a quality of 2 * 0.5 = 1, and one match 0.5.
constexpr float kQualityOfAMatch = 0.5f;

}  // namespace

void CircusFeedingController::ListFields(Fields& fields) {
  BaseSceneController::ListFields(fields);
  fields.Required("bar", _bar);
  fields.Required("cloud", _cloud);
  fields.Required("maker", _maker);
  fields.Required("popcornMachine", _popcornMachine);
  fields.Required("tableCoinsPosition", _tableCoinsPosition);
  fields.Required("tray", _tray);
  fields.Required("trayOutOfScreenPosition", _trayOutOfScreenPosition);
  fields.Optional("trayGettingTime", _trayGettingTime);
}

void CircusFeedingController::OnCreate() {
  _hud = GameHud::Open(*this, {});
  _hud->TimeIsOver.Add(*this, &CircusFeedingController::OnTimeIsOverHandler);
  _hud->StartTimer(kGameSeconds);

  _bar->CustomerCalled.Add(*this, &CircusFeedingController::TakeOrder);
  _bar->CustomerArrived.Add(*this, [this] { _cloud->Show(_order); });
  _cloud->PatienceIsOver.Add(*this, &CircusFeedingController::OnDissapointed);
  _popcornMachine->Filled.Add(*this, [this](CircusFeedingPopcornPackage& package) {
    _currentTray->ReceivePopcorn(package, package.PackageColor());
  });
  _maker->Finished.Add(*this, [this](Object& candy, CircusFeedingSugar color) {
    _currentTray->ReceiveCandy(candy, color);
    ShowGiveTrayTutorial();
  });

  // The handlers above and Press use _currentTray without a check, so a tray must exist before
  // they run.
  GetTray();
  _introduction = Run(Introduce());
}

Routine CircusFeedingController::Introduce() {
  for (const char* line : {"zb-29", "zb-30", "zb-31"}) {
    const float seconds = AudioPlayer::Instance().PlaySpeech(line);
    // Waits for the length of the line, so that the next one doesn't cut it short.
    co_await Wait::Seconds(seconds, Clock::Game);
  }
}

void CircusFeedingController::Say(std::string_view line) {
  // Without this, the introduction would go on to its next line over the one spoken now.
  _introduction.Stop();
  AudioPlayer::Instance().PlaySpeech(line);
}

void CircusFeedingController::SUpdate() {
  // Coins can still be collected after the time is over. IsFinished keeps the ending from being
  // run again in later frames.
  if (_hud->IsTimeOver() && !_hud->IsFinished() && MoneyController::Instance().CoinsOnTable().empty()) {
    OnAllCoinsTaken();
  }
  if (mouseDown && !_isClosed) {
    if (const Handle<Collider> touched = TouchedColliderWorld()) Press(touched->Self());
  }
  if (_maker->IsWaitingForFinger()) HoldWand();
}

void CircusFeedingController::TakeOrder() {
  _order = {Extensions::GetRandomEnum<CircusFeedingPopCorn>(), Extensions::GetRandomEnum<CircusFeedingSugar>()};
  ShowTakeFoodTutorial();
}

void CircusFeedingController::Press(Object& touched) {
  // Comes first, so with a full tray a press on anything that has a collider serves it.
  if (_currentTray->IsFull()) {
    OnTrayGiven();
  } else if (const Handle<CircusFeedingSugarPackage> sugar = touched.Find<CircusFeedingSugarPackage>()) {
    if (!_cloud->IsCloudsActive() || _currentTray->candyQued || _currentTray->ContainsCandy()) return;
    // Set before the hint below, which then points at the dummy instead of the sugar. It also
    // refuses a second sugar for this tray.
    _currentTray->candyQued = true;
    _maker->Spread(*sugar);
    ShowTakeFoodTutorial();
  } else if (touched.Find<CottonCandyMaker>()) {
    PressMaker();
  } else if (!_currentTray->ContainsPopcorn() && _popcornMachine->Fill(touched)) {
    // The first call takes the old hints away and the second may add one at the tray, so they
    // can't be swapped.
    ShowTakeFoodTutorial();
    ShowGiveTrayTutorial();
  }
}

void CircusFeedingController::PressMaker() {
  if (!_maker->IsSugarReady() || _maker->IsMakingCandy() || !_cloud->IsCloudsActive()) return;
  // For this age group one tap is enough; otherwise HoldWand has to follow the finger frame by
  // frame.
  if (AgeController::IsAge(Age::AGE_TWO_PLUS)) {
    _maker->StartCandyByItself(Finger());
    ShowTakeFoodTutorial();
  } else {
    _maker->StartCandy();
  }
}

void CircusFeedingController::HoldWand() {
  if (mouseDrag && _cloud->IsCloudsActive() && IsTouchingColliderWorld(_maker->Self().Get<Collider>())) {
    _maker->DragCandy(Finger());
    return;
  }
  // Reached when the finger lifts, leaves the maker or the order is gone; the hint returns only on
  // a lift.
  _maker->DropCandy();
  if (mouseUp) ShowTakeFoodTutorial();
}

Vec2 CircusFeedingController::Finger() const { return Camera::Main().ToWorld(currMouseScreenPos.value()); }

void CircusFeedingController::GetTray() {
  _currentTray = Spawn(*_tray, _tray->Parent()).Get<CircusFeedingTray>();
  _currentTray->SlideIn(_trayOutOfScreenPosition->Position(), _trayGettingTime);
}

void CircusFeedingController::ReturnTray(Handle<CircusFeedingTray> tray, bool served) {
  if (!tray) throw std::invalid_argument("Missing tray.");
  if (served) {
    tray->HandOver();
  } else {
    tray->Vanish();
  }
}

void CircusFeedingController::ClearTable(bool served) {
  HideFingerTutorial();
  _cloud->Hide();
  _maker->Empty();
  ReturnTray(_currentTray, served);
  GetTray();
}

void CircusFeedingController::OnTrayGiven() {
  // The tray must be judged and paid for before ClearTable, which puts a new one in _currentTray.
  const int matches = _currentTray->CountMatches(_order);
  _serveQuality.push_back(static_cast<float>(matches) * kQualityOfAMatch);
  // A tray served after the time still counts for the stars but brings no coins.
  if (!_hud->IsTimeOver()) {
    MoneyController::Instance().PutCoinOnTable(_currentTray->Self().Position(), matches,
                                               {.position = _tableCoinsPosition->Position()});
  }
  ClearTable(true);
  _bar->Dismiss(false, CircusFeedingTray::kVanishingTime);
  if (_hud->IsTimeOver()) GameOver();
}

void CircusFeedingController::OnDissapointed() {
  if (!_hud->IsTimeOver()) Say("zb-27");
  ClearTable(false);
  _bar->Dismiss(true, CircusFeedingTray::kVanishingTime);
}

void CircusFeedingController::ShowTakeFoodTutorial() {
  HideFingerTutorial();
  if (_isClosed) return;
  // Each half of the order is pointed at on its own. For the candy that is the sugar at first, the
  // dummy once sugar is queued, and nothing while the candy is being made or lies on the tray.
  if (!_currentTray->ContainsCandy() && !_maker->IsMakingCandy()) {
    if (_currentTray->candyQued) {
      Say("zb-125");
      PointAt(_maker->Dummy());
    } else {
      PointAt(_maker->FindSugar(_order.sugar));
    }
  }
  if (!IsPopcornChosen()) PointAt(_popcornMachine->PackageOnShelf(_order.popcorn));
}

void CircusFeedingController::ShowGiveTrayTutorial() {
  // Popcorn that is still being filled counts as chosen, so this hint can show before the package
  // is on the tray.
  if (_isClosed || !_currentTray->ContainsCandy() || !IsPopcornChosen()) return;
  Say("zb-122");
  // The model lies where its copies come to rest, so the finger is right even while the current
  // tray slides in.
  PointAt(*_tray);
}

void CircusFeedingController::PointAt(const Object& target) {
  ShowFingerTutorial(Tap(target.Get<Sprite>().Bounds().Center()).SetLoops(kForever));
}

bool CircusFeedingController::IsPopcornChosen() const {
  return _currentTray->ContainsPopcorn() || _popcornMachine->IsFilling();
}

// A customer whose order shows may still be served, for as long as coins lie on the table.
void CircusFeedingController::OnTimeIsOverHandler() {
  _bar->StopCalling();
  // With no order showing there is nobody left to serve, so the stand closes at once.
  if (!_cloud->IsCloudsActive()) GameOver();
  _hud->StopTimer();
}

void CircusFeedingController::GameOver() {
  _isClosed = true;
  HideFingerTutorial();
  if (!_bar->IsExpectingOrder()) return;
  ClearTable(false);
  _bar->TurnAway(CircusFeedingTray::kVanishingTime);
}

void CircusFeedingController::OnAllCoinsTaken() {
  _isClosed = true;
  HideFingerTutorial();
  GameHud::DisableTouches();
  _hud->Finish(CalculateStars());
}

int CircusFeedingController::CalculateStars() const {
  // Only trays handed over have an entry; a customer who lost patience adds none.
  return StarRules::ForServes(_serveQuality, kMaxCustomersToServe);
}
