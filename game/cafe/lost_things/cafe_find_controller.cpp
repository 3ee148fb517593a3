/*
 * Runs the lost-things game: it turns touches into choosing a guest and giving it things, and
 * decides when the game is over. `_currStateCafeFind` says what a touch may do, and is NONE while
 * a guest walks, receives or leaves. The guests' events carry the game from the call to the table,
 * through the search, to the leaving, where the next guest is sent or the game ends. With
 * `_swipeOff` things are tapped, otherwise they are dragged.
 */
#include "game/cafe/lost_things/cafe_find_controller.h"

#include <array>

#include "engine/engine.h"
#include "game/cafe/cafe_setting.h"
#include "game/cafe/tutorial_controller.h"
#include "game/core/hud/game_hud.h"
#include "game/core/hud/money_controller.h"
#include "game/core/progress/age_controller.h"
#include "game/core/sound/audio_player.h"

namespace Fendrel::Controllers {

using Objects::AnimalCafeFindBehavior;
using Settings::CafeSetting;
using Tutorials::TutorialController;

namespace {

constexpr int kGameSeconds = 50;
constexpr Vec2 kTimerAtEnd{0, 220};
constexpr Vec2 kFirstClientHint{-1.27f, -2.5f};
constexpr float kHintDelay = 0.5f;
constexpr float kSearchDelay = 1.5f;
constexpr float kPulseGrowth = 1.25f;
constexpr float kPulseSeconds = 0.7f;
constexpr float kDragHintSeconds = 1.2f;
constexpr float kReturnSeconds = 0.5f;
constexpr float kHandOverReach = 2.5f;
// With no more patience left than this, a thing cannot be picked up; cannot be handed over.
constexpr float kTooLateToTake = 0.015f;
constexpr float kTooLateToGive = 0.025f;
constexpr int kLyingOrder = 0;
constexpr int kHintedOrder = 1;
constexpr int kTakenOrder = 25;
constexpr char kChoiceSound[] = "vubor nyjnux predmetov";
constexpr std::array kRefusals{"zb-47", "zb-48", "zb-49"};

bool IsTableClear() { return MoneyController::Instance().CoinsOnTable().empty(); }

}  // namespace

void CafeFindController::ListFields(Fields& fields) {
  fields.Required("spawner", _spawner);
  fields.Required("availableThings", _availableThings);
}

void CafeFindController::InitAwake() {
  _hud = GameHud::Open(*this, {.timerHidden = {-260, 220}, .timerShown = {-295, -4.5f}});
}

void CafeFindController::InitStart() {
  _swipeOff = AgeController::IsAge(Age::AGE_TWO_PLUS);
  // One set of things serves the whole game, and a touched object counts as a thing only if it is
  // a child of this set.
  _lostThings = _availableThings->Child(Random::Int(0, _availableThings->ChildCount() - 1));
  _lostThings->SetOn(true);

  _hud->TimeIsOver.Add(*this, &CafeFindController::IsResivedAllCoins);
  MoneyController::Instance().OnCoinsReceived.Add(*this, &CafeFindController::OnCoinsRecivedHandler);
  _spawner->OnClientCalls.Add(*this, &CafeFindController::OnClientCalls);
  for (const Handle<AnimalCafeFindBehavior>& client : _spawner->Self().AllInTree<AnimalCafeFindBehavior>()) {
    client->OnAtTable.Add(*this, &CafeFindController::OnClientAtTable);
    client->OnFirstThing.Add(*this, &CafeFindController::ResumeSearch);
    client->OnFinished.Add(*this, &CafeFindController::OnClientFinished);
    client->OnReleseClient.Add(*this, &CafeFindController::OnClientLeft);
  }
}

void CafeFindController::OnTouchDown() {
  if (_currStateCafeFind == STATE_CHOICE_CLIENT) {
    TakeObject([this] { ChoiceActiveClient(); });
  } else if (_currStateCafeFind == STATE_MOVE_THING_TO_CLIENT) {
    TakeObject([this] { CheckThingChoice(); });
  }
}

void CafeFindController::OnTouch() {
  // Once the thing has reached the guest, the guest's own tween moves it, and dragging would work
  // against that.
  if (!_isDragable || _thingClientReached) return;
  DragItem();
  CheckThingPosition();
}

void CafeFindController::OnTouchUp() {
  if (_currStateCafeFind == STATE_CHOICE_CLIENT) {
    ReleseObject();
  } else if (_currStateCafeFind == STATE_MOVE_THING_TO_CLIENT) {
    ReleseTakenThing();
  }
}

void CafeFindController::OnClientCalls() {
  _currStateCafeFind = STATE_CHOICE_CLIENT;
  // The timer and the finger start with the first guest only; the count rises as soon as a guest
  // stops waiting.
  if (_countRealeasedClient > 0) return;
  _hud->StartTimer(kGameSeconds);
  _finger.Play(Tap(kFirstClientHint));
}

void CafeFindController::ChoiceActiveClient() {
  if (!_takenObject->Find<AnimalCafeFindBehavior>()) return;
  AudioPlayer::Instance().Play(kChoiceSound);
  _currStateCafeFind = NONE;
  // From now on the running visit will end the game if the time runs out, so IsResivedAllCoins
  // leaves it alone.
  _clientChosen = true;
  _spawner->FadeScreenOff();
}

void CafeFindController::OnClientAtTable() {
  if (_countRealeasedClient == 0) AudioPlayer::Instance().Play("zb-42");
  After(kHintDelay, Clock::Real, [this] { ShowLostThingTutorial(); });
  // The hint comes at 0.5 s, but patience starts to drain and things can be taken only at 1.5 s.
  After(kSearchDelay, Clock::Real, [this] {
    Client().StartWaiting();
    _currStateCafeFind = STATE_MOVE_THING_TO_CLIENT;
  });
}

void CafeFindController::CheckThingChoice() {
  if (!HasTakenAThing() || Client().patienceAmount() <= kTooLateToTake) return;
  AudioPlayer::Instance().Play(kChoiceSound);
  _takenObject->Get<Sprite>().SetOrder(kTakenOrder);
  if (!_swipeOff) {
    // Reset with each pick-up, so a refused thing can be offered again after it has been let go
    // and taken once more.
    _checkThingOnce = _thingClientReached = false;
    _isDragable = true;
  } else if (Client().patienceAmount() > kTooLateToGive) {
    // A tap takes and gives at once, so it has to pass both limits: at a patience of 0.02 it makes
    // its sound but offers nothing.
    OfferTappedThing();
  }
}

void CafeFindController::OfferTappedThing() {
  if (Client().CheckSelectedThing(*_takenObject)) {
    // Blocks further taps while the thing flies; ResumeSearch opens the search again for the
    // second one.
    _currStateCafeFind = NONE;
    Client().CatchThing(*_takenObject);
  } else {
    AudioPlayer::Instance().PlayIfNotPlaying("zb-48");
  }
  AudioPlayer::Instance().Play(kChoiceSound);
}

void CafeFindController::CheckThingPosition() {
  const Vec2 handOverPoint = CafeSetting::Instance()->targetsPos.at(2);
  if (_checkThingOnce || Client().patienceAmount() <= kTooLateToGive) return;
  // The thing is judged as soon as it comes nearer than 2.5 to the hand-over point, without
  // waiting for the finger to lift.
  if (glm::distance(_takenObject->Position(), handOverPoint) >= kHandOverReach) return;

  // One verdict for each pick-up; otherwise a wrong thing held near the guest would be refused on
  // every touch update.
  _checkThingOnce = true;
  if (Client().CheckSelectedThing(*_takenObject)) {
    _thingClientReached = true;
    _currStateCafeFind = NONE;
    Client().PullThing(*_takenObject, handOverPoint);
  } else {
    AudioPlayer::Instance().Play(Random::Pick(kRefusals));
  }
}

void CafeFindController::ReleseTakenThing() {
  ReleseObject([this] { MoveThingToback(); });
}

void CafeFindController::MoveThingToback() {
  AudioPlayer::Instance().Play("Zvyk zaleta");
  // A thing that reached the guest belongs to its tween, and a tapped one never left its place, so
  // neither is sent back.
  if (_thingClientReached || _swipeOff || !HasTakenAThing()) return;
  _isDragable = false;
  _currStateCafeFind = NONE;
  Object& thing = *_takenObject;
  // It cannot be touched again until it lies in its old place.
  thing.Get<Collider>().SetEnabled(false);
  MoveTo(thing, _oldPos, kReturnSeconds).Ease(Ease::Linear).OnComplete([this, &thing] {
    thing.Get<Sprite>().SetOrder(kLyingOrder);
    thing.Get<Collider>().SetEnabled(true);
    ResumeSearch();
  });
}

void CafeFindController::ResumeSearch() {
  // Also covers a thing that lands back after the patience has run out: the search must not open
  // again for a guest who is leaving.
  if (Client().patienceAmount() <= kTooLateToTake) return;
  ShowLostThingTutorial();
  _currStateCafeFind = STATE_MOVE_THING_TO_CLIENT;
}

void CafeFindController::ShowLostThingTutorial() {
  // First, so that a pulsing thing is measured at its own size.
  HideHints();
  // Finds the first missing thing by its name, so the chosen set needs a child for each wished
  // name.
  Object& thing = _lostThings->Child(Client().Wish().Missing().front()->Name());
  thing.Get<Sprite>().SetOrder(kHintedOrder);
  if (_swipeOff) {
    const float size = thing.Scale().x;
    // Pulses between the thing's own size and a quarter more: a size of 0.8 grows to 1.
    TutorialController::Instance().ScaleTargetObject(thing, kPulseGrowth * size, size, kPulseSeconds);
  } else {
    _finger.Play(Drag(thing, Client(), kDragHintSeconds));
  }
}

void CafeFindController::HideHints() {
  TutorialController::Instance().StopScaling();
  _finger.Stop();
}

void CafeFindController::OnClientFinished(bool served) {
  ++_countRealeasedClient;
  // Until OnClientLeft has decided, no next guest is counted on, so time running out in between
  // can end the game at once if no coins lie there.
  _hasNextClient = false;
  _currStateCafeFind = NONE;
  HideHints();
  if (served) {
    ++_spawner->countServedClients;
  } else {
    // Sends a thing that is still being dragged back to its place.
    ReleseTakenThing();
  }
}

void CafeFindController::OnClientLeft() {
  // Before HasIdleClient is asked, because the guest who left is still in the pool and would count
  // as idle.
  _spawner->ReleseClient();
  _thingClientReached = _isDragable = false;
  // Before the endings below, since EndOfTheGame would move a thing still held here back to its
  // old place.
  _takenObject = nullptr;

  if (_hud->IsTimeOver()) {
    EndOfTheGame();
  } else if (AreAllServed()) {
    // Otherwise the last coin ends it.
    if (IsTableClear()) EndOfTheGame();
  } else if (_spawner->HasIdleClient()) {
    _hasNextClient = true;
    _clientChosen = false;
    _spawner->SendNextClient();
  } else {
    EndWithNobodyToCome();
  }
}

void CafeFindController::OnCoinsRecivedHandler(int) {
  // The last guest is counted before it walks off, so its last coin can end the game while it is
  // still leaving.
  if (IsTableClear() && AreAllServed()) EndOfTheGame();
}

void CafeFindController::IsResivedAllCoins() {
  // When a guest is in play at the table, neither branch applies, and OnClientLeft ends the game
  // after the visit.
  if (_hasNextClient && !_clientChosen) {
    // A guest not chosen yet would call on, and nothing else could end the game.
    EndWithNobodyToCome();
  } else if (IsTableClear() && !_hasNextClient) {
    EndOfTheGame();
  }
}

// No guest is left to end it, so the coins on the table do not wait for a tap.
void CafeFindController::EndWithNobodyToCome() {
  MoneyController::Instance().TakeAllCoins();
  EndOfTheGame();
}

void CafeFindController::EndOfTheGame() {
  // Several paths can lead here in one game, such as the last coin and the guest's leaving; only
  // the first has an effect.
  if (_hud->IsFinished()) return;
  _currStateCafeFind = NONE;
  _isDragable = false;
  // Stops a thing on its way back, whose callback would resume the search.
  KillTweens();
  HideHints();
  _spawner->Close();
  // Started after KillTweens, which would have stopped it, and without a callback, so that nothing
  // resumes.
  if (!_swipeOff && HasTakenAThing()) MoveTo(*_takenObject, _oldPos, kReturnSeconds).Ease(Ease::Linear);
  _hud->StopTimer(kTimerAtEnd);
  _hud->Finish(_spawner->countServedClients);
}

// The taken object can also be a guest, or nothing at all, so its parent decides.
bool CafeFindController::HasTakenAThing() const { return _takenObject && _takenObject->Parent() == _lostThings; }

bool CafeFindController::AreAllServed() const {
  // Guests who left unserved do not count towards the goal, so the queue can run dry before it is
  // reached.
  return _spawner->countServedClients == CafeSetting::Instance()->randomCoutClients;
}

}  // namespace Fendrel::Controllers
