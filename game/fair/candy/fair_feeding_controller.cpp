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

}  // namespace

void FairFeedingController::ListFields(Fields& fields) {
  fields.Required("candyContainer", _candyContainer);
  fields.Required("lollipopsContainer", _lollipopsContainer);
  fields.Required("tray", _tray);
  fields.Required("spawner", _spawner);
  fields.Required("passersBy", _passersBy);
}

void FairFeedingController::InitAwake() {
  _hud = GameHud::Open(*this, {.timerHidden = kTimerHidden, .timerShown = kTimerShown});
  _spawner->ClientArrived.Add(*this, &FairFeedingController::OnClientArrived);
  _spawner->ClientLostPatience.Add(*this, &FairFeedingController::OnClientLostPatience);
}

void FairFeedingController::InitStart() {
  _passersBy->SpawnRandomCharacter();
  _hud->TimeIsOver.Add(*this, &FairFeedingController::IsResivedAllCoins);
  _hud->StartTimer(kGameSeconds);
  MoneyController::Instance().OnCoinsReceived.Add(*this, &FairFeedingController::OnCoinsReceivedHandler);
  Log::Info("Age: {}", EnumName(AgeController::GetAge()));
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
  if (_isDragable) MoveThingToback();
  ReleseObject();
}

void FairFeedingController::OnClientArrived() {
  _candyContainer->Open();
  _lollipopsContainer->Open();
  AskForMissingSweet();
}

void FairFeedingController::AskForMissingSweet() {
  const FairFeedingWish& wish = _spawner->ActiveClient().Wish();
  _currStateCafe = STATE_CHOISE_ORDER;
  if (_candyContainer->IsOpen()) {
    _hint.PointAt(_candyContainer->ButtonFor(SweetWord(wish.candies)));
  } else if (_lollipopsContainer->IsOpen()) {
    _hint.PointAt(_lollipopsContainer->ButtonFor(SweetWord(wish.lollipop)));
  } else {
    _hint.Stop();
    _currStateCafe = NONE;
  }
}

void FairFeedingController::ChoiseOrder() {
  const Handle<SweetButton> button = _takenObject->Find<SweetButton>();
  if (!button) return;
  _takenObject->FindAbove<SweetRow>()->Choose(*button, *_tray, [this] { OnSweetLanded(); });
  AskForMissingSweet();
}

void FairFeedingController::OnSweetLanded() {
  if (_candyContainer->HasLanded() && _lollipopsContainer->HasLanded()) _currStateCafe = STATE_MOVE_TRAY_TO_CLIENT;
}

void FairFeedingController::TakeTray() {
  if (AgeController::IsAge(Age::AGE_FIVE_PLUS)) {
    _isDragable = bool(_takenObject->Find<FairFeedingTray>());
    return;
  }
  _currStateCafe = NONE;
  _tray->MoveTrayToClient().OnComplete([this] { CheckTrayPosition(); });
}

void FairFeedingController::MoveThingToback() {
  _currStateCafe = NONE;
  _tray->SlideBack().OnComplete([this] { _currStateCafe = STATE_MOVE_TRAY_TO_CLIENT; });
}

void FairFeedingController::CheckTrayPosition() {
  FairFeedingClient& client = _spawner->ActiveClient();
  if (!client.CanTakeOrders() || !_tray->IsAtClient()) return;
  _currStateCafe = NONE;
  _isDragable = false;
  ++_traysHandedOver;
  _endOfGame = _spawner->HasSentAll();
  Pay(client.TakeOrders(_tray->Sweets()));
  _tray->HandOver();
}

void FairFeedingController::OnClientLostPatience() {
  _endOfGame = _spawner->HasSentAll();
  ResetClientServised();
}

void FairFeedingController::ResetClientServised() {
  _currStateCafe = NONE;
  _isDragable = false;
  _hint.Stop();
  _candyContainer->Reset();
  _lollipopsContainer->Reset();
  _tray->Reset();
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
  if ((_hud->IsTimeOver() || _endOfGame) && _rewardForSceneCount == 0) EndOfTheGame();
}

void FairFeedingController::EndOfTheGame() {
  ResetClientServised();
  _spawner->ActiveClient().Dismiss();
  _passersBy->KillTweens();
  _hud->StopTimer(kTimerGone);
  _hud->Finish(_traysHandedOver);
}
