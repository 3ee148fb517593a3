#pragma once

#include "engine/base/enum.h"
#include "game/core/level/a_base_level.h"
#include "game/fair/candy/sweet_hint.h"

class FairFeedingSpawner;
class FairFeedingTray;
class GameHud;
class RandomClientsSpawner;
class SweetRow;

BOOST_DEFINE_ENUM_CLASS(FairFeedingState, NONE, STATE_CHOISE_ORDER, STATE_MOVE_TRAY_TO_CLIENT)

// The candy stand: the child puts a cup of candies and a lollipop on the tray, and gives it to each of three clients.
// Fields: `candyContainer`, `lollipopsContainer`, `tray`, `spawner`, `passersBy`.
class FairFeedingController : public Fendrel::Common::ABaseLevel {
 public:
  FairFeedingState State() const { return _currStateCafe; }

  void ListFields(Fields& fields) override;

 private:
  void InitAwake() override;
  void InitStart() override;
  void OnTouchDown() override;
  void OnTouch() override;
  void OnTouchUp() override;

  void SetState(FairFeedingState state);
  void OnClientArrived();
  void SetActiveAllSelection(bool active);
  // Asks for the sweet that is still missing, the cup first.
  void ShowOrderTutorial();
  void ChoiseOrder();
  void OnSweetLanded();

  void TakeTray();
  void MoveThingToback();
  void CheckTrayPosition();
  void ResetClientServised();
  void StopServing();
  void OnClientLostPatience();

  void Pay(int reward);
  void OnCoinsReceivedHandler(int count);
  void IsResivedAllCoins();
  void EndOfTheGame();
  // Each tray is a star, whatever was on it.
  int SetStarsCount() const { return _traysHandedOver; }

  Handle<SweetRow> _candyContainer;
  Handle<SweetRow> _lollipopsContainer;
  Handle<FairFeedingTray> _trayPrefab;
  Handle<FairFeedingSpawner> _spawner;
  Handle<RandomClientsSpawner> _rand_clients_spawner;

  Handle<GameHud> _hud;
  SweetHint _hint;
  FairFeedingState _currStateCafe = FairFeedingState::NONE;
  // Coins that have been paid and have yet to reach the wallet.
  int _rewardForSceneCount = 0;
  int _traysHandedOver = 0;
  // The last client has been served, or has given up.
  bool _endOfGame = false;
};
