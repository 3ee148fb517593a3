/*
 * Plays the round as a loop of events and tween completions. A guest is sent, chosen and served,
 * the camera closes in on the machines and draws back, and ContinueRound either sends another
 * guest or ends the round. The state decides what a press does, and the hints follow it through
 * the same event. A visit ends by a finished meal or by lost patience; both go through EndVisit,
 * which keeps the count that the stars are read from.
 */
#include "game/cafe/feeding/clients_feeding_controller.h"

#include "engine/engine.h"
#include "game/cafe/cafe_setting.h"
#include "game/cafe/feeding/feeding_clients_spawner.h"
#include "game/cafe/feeding/feeding_machine.h"
#include "game/cafe/feeding/feeding_product.h"
#include "game/cafe/feeding/feeding_wish.h"
#include "game/cafe/feeding/salver.h"
#include "game/core/camera/camera_helper.h"
#include "game/core/hud/game_hud.h"
#include "game/core/hud/money_controller.h"
#include "game/core/sound/audio_player.h"

namespace Fendrel::Controllers {

using Objects::Course;

namespace {

constexpr int kRoundSeconds = 90;
constexpr Vec2 kTimerPlace{-260, 0};
constexpr Vec2 kTimerGone{0, 220};

constexpr Vec2 kCloseUpCenter{0, -1.11f};
constexpr float kCloseUpSize = 3.9f;
constexpr float kPanSeconds = 1.1f;
// Longer than the pan, so the end of the zoom also means that the camera has stopped moving.
constexpr float kZoomSeconds = 1.2f;
constexpr float kHazeAlpha = 0.55f;
constexpr float kSulkSeconds = 0.5f;

}  // namespace

void ClientsFeedingController::ListFields(Fields& fields) {
  fields.Required("spawner", _spawner);
  fields.Required("dessertMachine", _dessertMachine);
  fields.Required("coffeeMachine", _coffeeMachine);
  fields.Required("salvers", _salvers);
  fields.Required("haze", _haze);
}

void ClientsFeedingController::InitAwake() {
  _hud = GameHud::Open(*this, {.timerHidden = kTimerPlace, .timerShown = kTimerPlace});
  // The timer and the last coin can come in either order, so both lead to the same check.
  _hud->TimeIsOver.Add(*this, &ClientsFeedingController::IsResivedAllCoins);
  MoneyController::Instance().OnCoinsReceived.Add(*this, [this](int) { IsResivedAllCoins(); });
  CafeStateChanged.Add(*this, &ClientsFeedingController::SetTips);
  _spawner->OnClientCalls.Add(*this, &ClientsFeedingController::OnClientCalls);
  // A tap and the automatic choice both arrive here. Leaving the choice state at once keeps a
  // second press from choosing the same guest again.
  _spawner->OnClientChosen.Add(*this, [this] { SetState(State::NONE); });
  for (Machine* machine : Machines()) {
    machine->OnProductReady.Add(*this, [this] { SetState(State::STATE_MOVE_TO_SALVER); });
  }
}

void ClientsFeedingController::InitStart() {
  // The tray must be picked before the first guest is sent, because SendClient resets it.
  _salver = Random::Pick(_salvers);
  After(AudioPlayer::Instance().Play("zb-16"), Clock::Real, [this] { SendClient(); });
}

// The returns matter: a handler may change the state, and the same press must not then be taken
// for the next step as well.
void ClientsFeedingController::OnTouchDown() {
  TakeObject([this] {
    if (_currStateCafe == State::STATE_CHOICE_PRODUCT) return SelectedProduct();
    if (_currStateCafe == State::STATE_MOVE_TO_SALVER) return MoveProductToSalver();
    if (_currStateCafe == State::STATE_CHOICE_CLIENT) ChoiceActiveClient();
  });
}

void ClientsFeedingController::SetState(State state) {
  // Stored before the event is raised, so that a listener who asks currStateCafe() gets the new
  // state.
  _currStateCafe = state;
  CafeStateChanged.Raise(state);
}

// In a state other than these two the list stays empty, and PointAt then just takes the fingers
// away.
void ClientsFeedingController::SetTips(State state) {
  std::vector<Tutorials::FeedingHints::Target> targets;
  for (const Machine* machine : Machines()) {
    if (state == State::STATE_CHOICE_PRODUCT) {
      // An icon of the upper row is shown from above, over the top of its machine.
      Object& icon = machine->OrderedIcon();
      targets.push_back({icon, icon.Position().y > icon.Parent()->Position().y});
    }
    if (state == State::STATE_MOVE_TO_SALVER && machine->Product()) {
      targets.push_back({machine->Product()->Picture(), false});
    }
  }
  _hints.PointAt(std::move(targets));
}

void ClientsFeedingController::SendClient() {
  // Set before anything else, so that the round can't be closed by the timer or by a coin while
  // this guest is on its way.
  _hasNextClient = true;
  // A tray that the last guest left behind would shine through the dimming.
  _salver->ResetSalver();
  Client& client = _spawner->SpawnClient();
  // These are added anew for each visit, since Release drops the guest's listeners when it goes
  // back to the queue.
  client.OnReachedCounter.Add(*this, &ClientsFeedingController::TakeOrder);
  client.OnPatienceLost.Add(*this, &ClientsFeedingController::OnPatienceLost);
  client.OnMealFinished.Add(*this, [this] {
    EndVisit();
    ChangePerspectiveBack();
  });
}

void ClientsFeedingController::OnClientCalls() {
  // The count still equals kVisits only until the first visit ends, so the clock starts with the
  // first guest's call, and the greeting before it costs no time.
  if (_spawner->countServedClients == Spawners::FeedingClientsSpawner::kVisits) _hud->StartTimer(kRoundSeconds);
  SetState(State::STATE_CHOICE_CLIENT);
}

void ClientsFeedingController::ChoiceActiveClient() {
  if (_takenObject == _spawner->GetClientObject()) _spawner->FadeScreenOff();
}

void ClientsFeedingController::TakeOrder() {
  _salver->Self().SetOn(true);

  const Settings::CafeSetting& cafe = *Settings::CafeSetting::Instance();
  const Objects::FeedingWish& wish = _spawner->activeClient().Wish();
  // The icons are laid out while the machines are still out of sight; they take no taps until
  // BringMachinesIn opens the menus.
  _dessertMachine->SetActiveOrdersIcons(cafe.dessertOrdersPos, wish.Ordered(Course::Dessert));
  _coffeeMachine->SetActiveOrdersIcons(cafe.coffeeOrdersPos, wish.Ordered(Course::Coffee));
  ChangePerspective();
}

void ClientsFeedingController::ChangePerspective() {
  Self().Get<Animator>().SetTrigger("Bg_move_approach");
  FadeTo(*_haze, kHazeAlpha, kZoomSeconds);
  MoveTo(Camera::Main(), kCloseUpCenter, kPanSeconds).Ease(Ease::Linear);
  // The machines wait for the zoom because SlideIn measures its target from the edge of the
  // camera's view at that moment.
  ZoomTo(Camera::Main(), kCloseUpSize, kZoomSeconds).OnComplete([this] { BringMachinesIn(); });
}

void ClientsFeedingController::BringMachinesIn() {
  _dessertMachine->SlideIn();
  // Both machines slide for the same time and rise for the same time, so the completion of one
  // stands for the pair.
  _coffeeMachine->SlideIn().OnComplete([this] {
    _coffeeMachine->Rise();
    _dessertMachine->Rise().OnComplete([this] {
      SetActiveAllMenuList(true);
      SetState(State::STATE_CHOICE_PRODUCT);
    });
  });
}

void ClientsFeedingController::OnPatienceLost() {
  // The hints must not go on pointing at machines that have gone.
  SetState(State::NONE);
  // Done before the pause: a product still being made would otherwise become ready during it and
  // bring back the state for moving it to the tray.
  ResetAllChoisenProduct();
  EndVisit();
  After(kSulkSeconds, Clock::Real, [this] {
    MoveMachineToStartPos();
    ChangePerspectiveBack();
  });
}

// Both at once: a coin that arrives in between would end the round a star short.
void ClientsFeedingController::EndVisit() {
  _hasNextClient = false;
  // Counts down, whatever the name suggests: the first visit to end takes it from 3 to 2, which
  // SetStarsCount turns into one star.
  --_spawner->countServedClients;
}

void ClientsFeedingController::ChangePerspectiveBack() {
  Self().Get<Animator>().SetTrigger("bg_move_retraction");
  Camera& camera = Camera::Main();
  MoveTo(camera, {0, 0}, kPanSeconds).Ease(Ease::Linear);
  // SlideOut comes after the zoom, since it too measures from the view. Taken from the close-up,
  // its target could lie inside the wider picture.
  ZoomTo(camera, camera.Self().Get<CameraHelper>().StartSize(), kZoomSeconds).Ease(Ease::Linear).OnComplete([this] {
    _coffeeMachine->SlideOut();
    _dessertMachine->SlideOut().OnComplete([this] { ContinueRound(); });
  });
}

void ClientsFeedingController::ContinueRound() {
  // The menus are closed first, because DisableAllMenuLists empties the lists of icons whose
  // colliders this switches off.
  SetActiveAllMenuList(false);
  DisableAllMenuLists();
  // Time is looked at between visits, so a guest who is already being served is not cut short.
  _isAllSpawned = _spawner->countServedClients == 0 || _hud->IsTimeOver();
  if (!_isAllSpawned) return SendClient();
  // After a visit that left no coins, no coin event will come to close the round, so it is checked
  // here too.
  if (MoneyController::Instance().CoinsOnTable().empty()) FinishRound();
}

// When the time is over, a visit is still played to its end, and its coins are waited for.
void ClientsFeedingController::IsResivedAllCoins() {
  if (_hud->IsTimeOver() && !_hasNextClient && MoneyController::Instance().CoinsOnTable().empty()) FinishRound();
}

void ClientsFeedingController::FinishRound() {
  // Both ContinueRound and the coin check can lead here; the result must be given once.
  if (_hud->IsFinished()) return;
  // The last guest may still be walking off when the round closes.
  if (_isAllSpawned) _spawner->activeClient().Vanish();
  _hud->StopTimer(kTimerGone);
  _hud->Finish(SetStarsCount());
}

int ClientsFeedingController::SetStarsCount() const {
  // If time runs out during the second visit, that visit is still played out, one remains, and the
  // result is 3 - 1 = 2.
  return Spawners::FeedingClientsSpawner::kVisits - _spawner->countServedClients;
}

}  // namespace Fendrel::Controllers
