#pragma once

#include <string>
#include <vector>

#include "engine/base/event.h"
#include "engine/scene/object.h"

class Coin;
class Label;

// Where and how coins come to lie in a scene.
struct CoinTable {
  // They land within `deviation` of this world point.
  Vec2 position{};
  float deviation = 0.1f;
  Handle<Object> parent = {};
  std::string layerName = "Foreground";
  int sortingOrder = 15000;
  // Half as large again.
  bool scaleCoins = false;
};

// The wallet. Coins fly into it, or wait on a table until they are tapped; each is credited once, when it arrives.
// A scene load credits those that were on their way to it, and forfeits those on the table.
// Fields: `coinsCountDisplay`, `coinsRectTransform`, `coinPrefab`, `randomRangeCoinPosition` (pixels).
class MoneyController : public Component {
 public:
  static MoneyController& Instance();

  // Raised with 1 for each coin that arrives, when it has been credited and has left CoinsOnTable.
  Event<int> OnCoinsReceived;

  // A hidden wallet takes no taps.
  void SetActiveState(bool isActive) { Self().SetOn(isActive); }

  // Coins leave a world point one after another and fly into the wallet.
  void ReceiveMoney(Vec2 worldPositionStart, int amount);
  // The same, but unless the age is two-plus they land on the table. Once the countdown is over, they are collected
  // 4 seconds after the last coin or press.
  //
  //   MoneyController::Instance().PutCoinOnTable(tray.Position(), 2, {.position = {0.16f, -0.13f}});
  void PutCoinOnTable(Vec2 worldPositionStart, int amount, const CoinTable& table);
  // Sends them to the wallet half a second apart; CoinsOnTable is empty at once.
  void TakeAllCoins();

  // A coin is listed from when it sets off for the table; a tapped one stays until it reaches the wallet.
  const std::vector<Handle<Coin>>& CoinsOnTable() const { return _coinsOnTable; }
  // No coin is waiting to appear, flying, or lying on the table.
  bool IsSettled() const;

  void ListFields(Fields& fields) override;

 private:
  void OnCreate() override;
  void OnLateUpdate() override;

  void OneAfterAnother(int amount, const Action& launch);
  Coin& MakeCoin(Vec2 position, const CoinTable& table);
  void DropOnTable(Coin& coin, const CoinTable& table);
  void Claim(Coin& coin);
  void Collect(Coin& coin);
  void SendToWallet(Coin& coin);
  void Arrive(Coin& coin);
  void Credit(int amount);
  void RearmAutomaticCollection();
  void OnTimeIsOver();
  void OnSceneLoaded();

  Handle<Label> _coinsCountDisplay;
  // The coin icon, where flights end.
  Handle<Object> _coinsRectTransform;
  Template _coinPrefab;
  Vec2 _randomRangeCoinPosition{5, 5};

  std::vector<Handle<Coin>> _coinsOnTable;
  // Coins that have yet to appear, and those that are the child's but have not arrived; a coin can be both.
  int _coinsQueued = 0;
  int _coinsOwed = 0;
  Tween _voicePrompt;
  Tween _automaticCollection;
};
