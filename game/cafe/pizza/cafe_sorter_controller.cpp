/*
 * Runs the counter over several loads of its scene, with the order, the served count and the end
 * flag kept in CafeSetting between them. A load either calls a client, whose order leads to the
 * kitchen, or first serves the stored order: bake, box, thanks and coins. The kitchen and the end
 * of the game both wait for a clear table, so TakeOrder leaves a flag when coins are lying there,
 * and MoneyRecieveHandler goes on from it. `_isMovePizzaToClient` guards the box, and is false
 * while it glides by itself.
 */
#include "game/cafe/pizza/cafe_sorter_controller.h"

#include "engine/engine.h"
#include "framework/core/scenes/scene_loader.h"
#include "game/cafe/cafe_setting.h"
#include "game/cafe/pizza/cafe_sorter_spawner.h"
#include "game/cafe/pizza/cooker_controller.h"
#include "game/core/hud/game_hud.h"
#include "game/core/hud/money_controller.h"
#include "game/core/hud/time_controller.h"
#include "game/core/progress/age_controller.h"
#include "game/core/sound/audio_player.h"

namespace Fendrel::Controllers {

namespace {

constexpr int kGameSeconds = 190;
constexpr int kClients = 3;
constexpr float kNoTimeLeft = 0.01f;
constexpr Vec2 kTimerHidden{343, 115};
constexpr Vec2 kTimerShown{343, -10};

constexpr float kHintSeconds = 1.2f;
constexpr float kHintPunch = 0.2f;
constexpr float kGlideSeconds = 0.5f;
constexpr float kHandOverSeconds = 0.25f;
constexpr float kHandOverDistance = 1.2f;

constexpr int kCoinsAPizza = 2;
constexpr Vec2 kCoinSpot{-0.12f, -0.5f};
constexpr int kCoinOrder = -9;
constexpr float kCoinsLieSeconds = 4;

Settings::CafeSetting& Setting() { return *Settings::CafeSetting::Instance(); }
bool IsTableClear() { return MoneyController::Instance().CoinsOnTable().empty(); }
bool IsTimeUp() { return TimeController::Instance().LeftTime() < kNoTimeLeft; }

}  // namespace

// InitAwake counts a pizza as soon as the game is back from the kitchen, so the one being baked is
// included: with 2 counted, this gives 4. A count above 3 gives 0.
int CafeSorterController::SetCoins() {
  const int served = Setting().coutServicedClients;
  return served <= kClients ? kCoinsAPizza * served : 0;
}

void CafeSorterController::ListFields(Fields& fields) {
  fields.Required("spawner", _spawner);
  fields.Required("cooker", _cooker);
  fields.Required("box", _pizzaPack);
  fields.Required("pizzas", _pizzaPlaceHolder);
}

void CafeSorterController::InitAwake() {
  const bool isFresh = Setting().pizzaName == Settings::CafeSetting::kNone;
  _hud = GameHud::Open(*this, {.timerHidden = kTimerHidden, .timerShown = kTimerShown, .continueTimer = !isFresh});
  if (isFresh) {
    Setting().ReleseCafeSorter();
    _hud->StartTimer(kGameSeconds);
  } else {
    _hud->ContinueTimer();
    // Counted before the box is handed over. CafeSorterSpawner uses the same number as the index
    // of the next client, so after the first trip to the kitchen it is 1 and picks the second in
    // the queue.
    ++Setting().coutServicedClients;
  }
}

void CafeSorterController::InitStart() {
  _swipeOff = AgeController::IsAge(Age::AGE_TWO_PLUS);
  if (Setting().isSpawnClient) {
    InitServicedClient();
  } else {
    CallNextClient();
  }
  MoneyController::Instance().OnCoinsReceived.Add(*this, [this](int) { MoneyRecieveHandler(); });
  _hud->TimeIsOver.Add(*this, &CafeSorterController::TimeIsOverHandler);
  // The time may have run out before the handler above was added, so this is checked by hand.
  if (IsTimeUp()) TimeIsOverHandler();
}

void CafeSorterController::CallNextClient() {
  auto& client = _spawner->SpawnClient();
  client.OrderGiven.Add(*this, [this, &client](const std::string& pizzaName) { TakeOrder(client, pizzaName); });
}

void CafeSorterController::TakeOrder(const Object& client, const std::string& pizzaName) {
  Setting().spawnClientName = client.Name();
  Setting().clientPos = client.Position();
  Setting().pizzaName = pizzaName;
  Setting().isSpawnClient = false;
  // Coins of the client before may still lie here; the last one to go then starts the kitchen
  // through MoneyRecieveHandler.
  _waitForCoinsCollected = !IsTableClear();
  if (!_waitForCoinsCollected) HandOverTo(Mirel::Scenes::CafeCooking);
}

void CafeSorterController::InitServicedClient() {
  _client = _spawner->lastSpawnClient();
  _client->ActiveLastOrder(Setting().clientPos, Setting().pizzaName);
  _cooker->Baked.Add(*this, [this] { _client->HideWishCloudClient(); });
  _cooker->Packed.Add(*this, &CafeSorterController::OfferBox);
  _cooker->CookPizza(_pizzaPlaceHolder->Child(Setting().pizzaName).Get<Sprite>().Shown());
}

void CafeSorterController::OfferBox() {
  _pizzaPack->Get<Collider>().SetEnabled(true);
  _isMovePizzaToClient = true;
  if (_swipeOff) {
    _pizzaPackHelperTween =
        PunchScale(*_pizzaPack, _pizzaPack->Scale() * kHintPunch, 1, {0, 0}).Ease(Ease::Linear).Loops(kForever);
  } else {
    _finger.Play(Drag(_pizzaPack, _client, kHintSeconds));
  }
}

void CafeSorterController::OnTouchDown() {
  TakeObject([this] {
    _isDragable = _isMovePizzaToClient && _takenObject == _pizzaPack;
    if (_isDragable && _swipeOff) MovePackagePizzaToClient();
  });
}

void CafeSorterController::OnTouch() {
  if (_isMovePizzaToClient && _isDragable) OnPackageDrag();
}

void CafeSorterController::OnPackageDrag() {
  DragItem();
  CheckPizzaPos();
}

void CafeSorterController::CheckPizzaPos() {
  if (glm::distance(_pizzaPack->Position(), _client->Self().Position()) < kHandOverDistance) PizzaReachedTarget();
}

void CafeSorterController::OnTouchUp() {
  // If the box has reached the client, or was tapped, the flag is already false, and lifting the
  // finger does not send it back.
  if (_isMovePizzaToClient && _isDragable) MovePizzaToBack();
  ReleseObject();
}

void CafeSorterController::MovePackagePizzaToClient() {
  AudioPlayer::Instance().Play("Zvyk zaleta");
  _pizzaPackHelperTween.Kill();
  _isMovePizzaToClient = false;
  _pizzaPack->Get<Collider>().SetEnabled(false);
  MoveTo(*_pizzaPack, _client->Self().Position(), kGlideSeconds).Ease(Ease::Linear).OnComplete([this] {
    PizzaReachedTarget();
  });
}

void CafeSorterController::MovePizzaToBack() {
  // Off until the box is back, so that a touch on the way does not drag it.
  _isMovePizzaToClient = false;
  MoveTo(*_pizzaPack, _oldPos, kGlideSeconds).Ease(Ease::Linear).OnComplete([this] { _isMovePizzaToClient = true; });
}

void CafeSorterController::PizzaReachedTarget() {
  // Cleared first, since OnTouch would otherwise find the box near the client again and pay twice.
  // After a tap the box is already there, and the move below is only a pause of 0.25 seconds.
  _isMovePizzaToClient = false;
  MoveTo(*_pizzaPack, _client->Self().Position(), kHandOverSeconds).Ease(Ease::Linear).OnComplete([this] {
    ThankAndPay();
  });
}

void CafeSorterController::ThankAndPay() {
  _pizzaPack->SetOn(false);
  After(_client->TakePizza(), Clock::Real, [this] { WalkOut(); });
  MoneyController::Instance().PutCoinOnTable(
      _client->Self().Position(), kCoinsAPizza,
      {.position = kCoinSpot, .layerName = "Characters", .sortingOrder = kCoinOrder});
  // Clears what the child has left lying after 4 seconds, as a waiting order and the end of the
  // game both need an empty table.
  After(kCoinsLieSeconds, Clock::Game, [] { MoneyController::Instance().TakeAllCoins(); });
}

void CafeSorterController::WalkOut() {
  _client->WalkOut();
  // After time over, the first coin can end the game while the client is still saying thank you.
  if (_hud->IsFinished()) return;
  Setting().lastSpawnClient.push_back(_client->Self().Name());
  if (Setting().coutServicedClients < kClients && !Setting().endOfGame && !IsTimeUp()) return CallNextClient();
  Setting().endOfGame = true;
  // The coins may all be gone by now, and then no further coin would come to end the game.
  MoneyRecieveHandler();
}

// Time over never interrupts a pizza: the game ends when one has been paid for.
void CafeSorterController::TimeIsOverHandler() {
  Setting().endOfGame = true;
  _hud->StopTimer();
}

void CafeSorterController::MoneyRecieveHandler() {
  // Once the kitchen has been asked for, it needs the order that the end would clear.
  if (!IsTableClear() || Mirel::SceneLoader::IsLoadingLevel()) return;
  // The end is tested before the waiting order: if time ran out while an order waited for the
  // table, the last coin ends the game instead of opening the kitchen.
  if (Setting().endOfGame) {
    EndOfTheGame();
  } else if (std::exchange(_waitForCoinsCollected, false)) {
    HandOverTo(Mirel::Scenes::CafeCooking);
  }
}

void CafeSorterController::EndOfTheGame() {
  _hud->TimeIsOver.RemoveAll(*this);
  MoneyController::Instance().OnCoinsReceived.RemoveAll(*this);
  _spawner->DismissActiveClient();
  // Needs the count, so it comes before ReleseCafeSorter clears the settings.
  _hud->Finish(Setting().coutServicedClients);
  Setting().ReleseCafeSorter();
}

}  // namespace Fendrel::Controllers
