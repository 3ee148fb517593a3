/*
 * Runs the candy stand as a small state machine. A client's arrival opens both rows, each choice
 * sends a sweet to the tray, and when both sweets have landed the tray itself may be taken. Once
 * it reaches the client it is turned into pay, and the spawner follows with the next client.
 * Touches pick things up only in the state that wants them; NONE turns them away in between. The
 * game can end once the time is up or the last client is done, and no paid coin is still
 * outstanding.
 */
#include "game/fair/candy/fair_feeding_controller.h"

#include "engine/base/log.h"
#include "engine/content/fields.h"
#include "game/core/hud/game_hud.h"
#include "game/core/hud/money_controller.h"
#include "game/core/progress/age_controller.h"
#include "game/fair/candy/fair_feeding_spawner.h"
#include "game/fair/candy/fair_feeding_tray.h"
#include "game/fair/candy/random_clients_spawner.h"
#include "game/fair/candy/sweet_button.h"
#include "game/fair/candy/sweet_row.h"

using enum FairFeedingState;

namespace {

constexpr int kGameSeconds = 50;
constexpr Vec2 kTimerHidden{-260, 220};
constexpr Vec2 kTimerShown{-260, -4.5f};
constexpr Vec2 kTimerGone{0, 220};

constexpr Vec2 kCoinsFrom{3.5f, 1.3f};
constexpr Vec2 kCoinsOnCounter{2.3f, -2.25f};
constexpr float kCoinsWaitSeconds = 3.5f;
constexpr float kLastTraySeconds = 0.5f;

}  // namespace

void FairFeedingController::ListFields(Fields& fields) {
  fields.Required("candyContainer", _candyContainer);
  fields.Required("lollipopsContainer", _lollipopsContainer);
  fields.Required("tray", _trayPrefab);
  fields.Required("spawner", _spawner);
  fields.Required("passersBy", _rand_clients_spawner);
}

void FairFeedingController::InitAwake() {
  _hud = GameHud::Open(*this, {.timerHidden = kTimerHidden, .timerShown = kTimerShown});
  // The spawner launches its first client in its own InitStart, so the handlers are attached here,
  // ahead of that step.
  _spawner->ClientArrived.Add(*this, &FairFeedingController::OnClientArrived);
  _spawner->ClientLostPatience.Add(*this, &FairFeedingController::OnClientLostPatience);
}

void FairFeedingController::InitStart() {
  _rand_clients_spawner->SpawnRandomCharacter();
  _hud->TimeIsOver.Add(*this, &FairFeedingController::IsResivedAllCoins);
  _hud->StartTimer(kGameSeconds);
  MoneyController::Instance().OnCoinsReceived.Add(*this, &FairFeedingController::OnCoinsReceivedHandler);
  Log::Info("Age: {}", EnumName(AgeController::GetAge()));
}

void FairFeedingController::SetState(FairFeedingState state) {
  _currStateCafe = state;
  // The tray invites a touch exactly while it may be taken, as long as state changes go through
  // here.
  _trayPrefab->Invite(state == STATE_MOVE_TRAY_TO_CLIENT);
}

void FairFeedingController::OnTouchDown() {
  _hint.NoteTouch();
  if (_currStateCafe == STATE_CHOISE_ORDER) {
    TakeObject([this] { ChoiseOrder(); });
  } else if (_currStateCafe == STATE_MOVE_TRAY_TO_CLIENT) {
    TakeObject([this] { TakeTray(); });
  }
}

void FairFeedingController::OnTouch() {
  _hint.NoteTouch();
  if (!_isDragable) return;
  DragItem();
  CheckTrayPosition();
}

void FairFeedingController::OnTouchUp() {
  // Already false if the tray has been handed over during this drag, so a delivered tray is not
  // sent back.
  if (_isDragable) MoveThingToback();
  ReleseObject();
}

void FairFeedingController::OnClientArrived() {
  SetActiveAllSelection(true);
  ShowOrderTutorial();
}

void FairFeedingController::SetActiveAllSelection(bool active) {
  _lollipopsContainer->SetActiveSelection(active);
  _candyContainer->SetActiveSelection(active);
}

void FairFeedingController::ShowOrderTutorial() {
  const FairFeedingWish& wish = _spawner->ActiveClient().Wish();
  SetState(STATE_CHOISE_ORDER);
  if (_candyContainer->IsOpen()) {
    // The hint points at the wished candy, yet any button of an open row is accepted; a wrong one
    // merely earns no coin.
    _hint.PointAt(_candyContainer->ButtonFor(EnumWord(wish.candies)));
  } else if (_lollipopsContainer->IsOpen()) {
    _hint.PointAt(_lollipopsContainer->ButtonFor(EnumWord(wish.lollipop)));
  } else {
    _hint.Stop();
    SetState(NONE);
  }
}

void FairFeedingController::ChoiseOrder() {
  const Handle<SweetButton> button = _takenObject->Find<SweetButton>();
  if (!button) return;
  _takenObject->FindAbove<SweetRow>()->Choose(*button, *_trayPrefab, [this] { OnSweetLanded(); });
  // Choose has just closed this row, so this moves on to the other one, or to NONE while the last
  // sweet is still flying.
  ShowOrderTutorial();
}

void FairFeedingController::OnSweetLanded() {
  // Each row reports for itself; whichever sweet lands second passes this test, in either order.
  if (_candyContainer->HasLanded() && _lollipopsContainer->HasLanded()) SetState(STATE_MOVE_TRAY_TO_CLIENT);
}

void FairFeedingController::TakeTray() {
  // From five years up the tray is dragged by hand, and only if the tray itself was touched. For
  // younger children one tap sends it all the way, and NONE keeps a second tap from starting
  // another trip.
  if (AgeController::IsAge(Age::AGE_FIVE_PLUS)) {
    _isDragable = bool(_takenObject->Find<FairFeedingTray>());
    return;
  }
  SetState(NONE);
  _trayPrefab->MoveTrayToClient().OnComplete([this] { CheckTrayPosition(); });
}

void FairFeedingController::MoveThingToback() {
  SetState(NONE);
  _trayPrefab->SlideBack().OnComplete([this] { SetState(STATE_MOVE_TRAY_TO_CLIENT); });
}

void FairFeedingController::CheckTrayPosition() {
  FairFeedingClient& client = _spawner->ActiveClient();
  if (!client.CanTakeOrders() || !_trayPrefab->IsAtClient()) return;
  SetState(NONE);
  _isDragable = false;
  ++_traysHandedOver;
  _endOfGame = _spawner->HasSentAll();
  // The sweets must be read before HandOver, which clears them.
  Pay(client.TakeOrders(_trayPrefab->Sweets()));
  _trayPrefab->HandOver();
}

void FairFeedingController::OnClientLostPatience() {
  _endOfGame = _spawner->HasSentAll();
  ResetClientServised();
}

void FairFeedingController::ResetClientServised() {
  StopServing();
  _trayPrefab->Reset();
}

void FairFeedingController::StopServing() {
  SetState(NONE);
  _isDragable = false;
  _hint.Stop();
  SetActiveAllSelection(false);
  _trayPrefab->KillTweens();
}

void FairFeedingController::Pay(int reward) {
  _rewardForSceneCount += reward;
  MoneyController::Instance().PutCoinOnTable(kCoinsFrom, reward, {.position = kCoinsOnCounter});
  After(kCoinsWaitSeconds, Clock::Game, [] { MoneyController::Instance().TakeAllCoins(); });
}

void FairFeedingController::OnCoinsReceivedHandler(int count) {
  _rewardForSceneCount -= count;
  IsResivedAllCoins();
}

void FairFeedingController::IsResivedAllCoins() {
  // With the last tray served and two coins outstanding, receiving one leaves 1 and the game goes
  // on; receiving the other leaves 0 and ends it.
  if ((_hud->IsTimeOver() || _endOfGame) && _rewardForSceneCount == 0) EndOfTheGame();
}

void FairFeedingController::EndOfTheGame() {
  StopServing();
  // A dismissed client raises nothing more, so its WalksAway cannot bring on another client.
  _spawner->ActiveClient().Dismiss();
  After(kLastTraySeconds, Clock::Real, [this] { _trayPrefab->Reset(); });
  _rand_clients_spawner->KillTweens();
  _hud->StopTimer(kTimerGone);
  _hud->Finish(SetStarsCount());
}
