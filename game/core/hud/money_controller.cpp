/*
 * Makes coins, flies them to the wallet and books each one on arrival. A coin counts in
 * _coinsQueued while it waits to appear, is listed in _coinsOnTable if it goes to the table, and
 * counts in _coinsOwed from when it is sure to be paid until Credit. Coins bound straight for the
 * wallet are owed from the start, those for the table once a tap or TakeAllCoins claims them. A
 * scene load relies on that split: it pays what is owed and drops the rest.
 */
#include "game/core/hud/money_controller.h"

#include <cmath>

#include "engine/engine.h"
#include "engine/ui/label.h"
#include "framework/audio/audio_controller.h"
#include "game/core/hud/coin.h"
#include "game/core/hud/kept_instance.h"
#include "game/core/hud/time_controller.h"
#include "game/core/progress/age_controller.h"
#include "game/core/progress/coins_controller.h"
#include "game/core/sound/audio_player.h"

namespace {

constexpr float kShortestGap = 0.2f;
constexpr float kLongestGap = 0.4f;
constexpr float kCollectionGap = 0.5f;
constexpr float kAutomaticCollectionDelay = 4;
constexpr float kVoicePromptDelay = 5;
constexpr float kDropSoundDelay = 0.1f;
constexpr float kLargeCoinScale = 1.5f;

void Clink() { Mirel::AudioController::Play({"moneta"}).Volume(0.4f).Start(); }

// A coin lies just above the order that it is given.
void DrawOn(Coin& coin, const CoinTable& table) { coin.DrawAt(table.layerName, table.sortingOrder + 1); }

Vec2 RandomPointOn(const CoinTable& table) {
  const float dy = Random::Float(-table.deviation, table.deviation);
  // Half the width of the circle at height dy: a deviation of 1.3 and a dy of 0.5 give sqrt(1.69 -
  // 0.25) = 1.2. The max keeps rounding from putting a negative number under the root.
  const float half = std::sqrt(std::max(0.f, table.deviation * table.deviation - dy * dy));
  return table.position + Vec2(Random::Float(-half, half), dy);
}

}  // namespace

MoneyController& MoneyController::Instance() {
  return KeptInstance<MoneyController>("Game/Prefabs/Canvas_Wallet1", "MoneyController");
}

void MoneyController::OnCreate() {
  _coinsCountDisplay->SetText(std::to_string(CoinsController::GetCoins()));
  TimeController::Instance().TimeIsOverEvent.Add(*this, &MoneyController::OnTimeIsOver);
  World::SceneLoaded().Add(*this, [this](const std::string&) { OnSceneLoaded(); });
}

// Late, so that the game's own updates find the coin under the finger, and not what lies behind it.
void MoneyController::OnLateUpdate() {
  std::erase_if(_coinsOnTable, [](const Handle<Coin>& coin) { return !coin; });
  if (!Pointer::Pressed()) return;
  // Any press, on a coin or not, starts the wait anew.
  RearmAutomaticCollection();
  const Handle<Collider> touched = Collider::At(Pointer::WorldPosition());
  const Handle<Coin> coin = touched ? touched->Self().Find<Coin>() : nullptr;
  if (!coin) return;
  Claim(*coin);
  Collect(*coin);
}

void MoneyController::ReceiveMoney(Vec2 worldPositionStart, int amount) {
  // Owed in full before the first coin appears, so that a scene load can pay the rest: of 5 coins
  // with 2 arrived, it credits 3. A negative amount adds nothing and launches nothing.
  _coinsOwed += std::max(amount, 0);
  OneAfterAnother(amount, [this, worldPositionStart] {
    const Vec2 range = _randomRangeCoinPosition;
    const Vec2 scatter{Random::Float(-range.x, range.x), Random::Float(-range.y, range.y)};
    // The scatter is in pixels, hence the way over the screen and back.
    const Camera& camera = Camera::Main();
    SendToWallet(MakeCoin(camera.ToWorld(camera.ToScreen(worldPositionStart) + scatter), {}));
  });
}

void MoneyController::PutCoinOnTable(Vec2 worldPositionStart, int amount, const CoinTable& table) {
  if (AgeController::IsAge(Age::AGE_TWO_PLUS)) {
    _coinsOwed += std::max(amount, 0);
    OneAfterAnother(amount, [=, this] { SendToWallet(MakeCoin(worldPositionStart, table)); });
  } else {
    OneAfterAnother(amount, [=, this] { DropOnTable(MakeCoin(worldPositionStart, table), table); });
  }
}

void MoneyController::TakeAllCoins() {
  float delay = 0;
  // The list is emptied first. Coins claimed earlier are counted already, so they are passed over;
  // the others are all claimed now, but collected after 0, 0.5, 1 seconds and so on.
  for (const Handle<Coin>& coin : std::exchange(_coinsOnTable, {})) {
    if (!coin || coin->IsClaimed()) continue;
    Claim(*coin);
    After(delay, Clock::Game, [this, coin] { Collect(*coin); });
    delay += kCollectionGap;
  }
}

bool MoneyController::IsSettled() const { return _coinsQueued == 0 && _coinsOwed == 0 && _coinsOnTable.empty(); }

void MoneyController::OneAfterAnother(int amount, const Action& launch) {
  float delay = 0;
  for (int i = 0; i < amount; ++i) {
    ++_coinsQueued;
    After(delay, Clock::Game, [this, launch] {
      --_coinsQueued;
      launch();
    });
    // Three coins take 0.4 to 0.8 seconds from the first to the last.
    delay += Random::Float(kShortestGap, kLongestGap);
  }
}

Coin& MoneyController::MakeCoin(Vec2 position, const CoinTable& table) {
  Object& object = Spawn(*_coinPrefab);
  object.SetPosition(position);
  object.SetDepth(Camera::Main().Self().Depth() / 2);
  if (table.scaleCoins) object.SetScale(object.Scale() * kLargeCoinScale);
  DrawOn(object.Get<Coin>(), table);
  return object.Get<Coin>();
}

void MoneyController::DropOnTable(Coin& coin, const CoinTable& table) {
  coin.Self().SetParent(table.parent);
  _coinsOnTable.emplace_back(coin);
  RearmAutomaticCollection();
  // The spot is drawn once, in the capture; drawn in the body, it would change whenever the flight
  // asks for it.
  coin.Fly([spot = RandomPointOn(table)] { return spot; },
           [this, &coin] {
             After(kDropSoundDelay, Clock::Game, [] { AudioPlayer::Instance().Play("CoinDrop"); });
             // TakeAllCoins may have claimed the coin while its collection still waits. Switched
             // on at landing, it could be tapped and counted as owed twice.
             coin.SetTappable(!coin.IsClaimed());
           });
}

void MoneyController::Claim(Coin& coin) {
  coin.Claim();
  ++_coinsOwed;
}

void MoneyController::Collect(Coin& coin) {
  _voicePrompt.Kill();
  DrawOn(coin, {});
  Clink();
  SendToWallet(coin);
}

void MoneyController::SendToWallet(Coin& coin) {
  Clink();
  coin.Fly([icon = _coinsRectTransform] { return Camera::Main().ToWorld(icon->Position()); },
           [this, &coin] { Arrive(coin); });
}

void MoneyController::Arrive(Coin& coin) {
  Credit(1);
  std::erase(_coinsOnTable, Handle<Coin>(coin));
  coin.Self().Destroy();
  // Raised last, so that a listener that asks IsSettled finds this coin credited and off the list.
  OnCoinsReceived.Raise(1);
}

void MoneyController::Credit(int amount) {
  _coinsOwed -= amount;
  CoinsController::ReceiveCoins(amount);
  _coinsCountDisplay->SetText(std::to_string(CoinsController::GetCoins()));
}

void MoneyController::RearmAutomaticCollection() {
  _automaticCollection.Kill();
  // Until the countdown is over, coins wait for a tap however long it takes.
  if (TimeController::Instance().LeftTime() > 0) return;
  _automaticCollection = After(kAutomaticCollectionDelay, Clock::Game, [this] { TakeAllCoins(); });
}

void MoneyController::OnTimeIsOver() {
  // This holds for an empty list too, so the prompt is set up only if a coin still waits to be
  // claimed.
  if (std::ranges::all_of(_coinsOnTable, [](const Handle<Coin>& coin) { return !coin || coin->IsClaimed(); })) return;
  _voicePrompt.Kill();
  _voicePrompt = After(kVoicePromptDelay, Clock::Real, [] { AudioPlayer::Instance().Play("zb-121"); });
}

// The coins themselves have gone with the old scene.
void MoneyController::OnSceneLoaded() {
  KillTweens();
  _coinsOnTable.clear();
  // The launches that would have counted this down were killed above.
  _coinsQueued = 0;
  // Paid in one sum, without raising OnCoinsReceived.
  if (_coinsOwed > 0) Credit(_coinsOwed);
}

void MoneyController::ListFields(Fields& fields) {
  fields.Required("coinsCountDisplay", _coinsCountDisplay);
  fields.Required("coinsRectTransform", _coinsRectTransform);
  fields.Required("coinPrefab", _coinPrefab);
  fields.Optional("randomRangeCoinPosition", _randomRangeCoinPosition);
}
