/*
 * Runs one guest's visit in the lost-things game, from its call to its walk off. A given thing
 * travels to the guest, is ticked off the wish and is paid for; the last one sends the guest away
 * happy, while patience that runs out sends it away sad. OnUpdate drains the patience while
 * `_decreseStart` is set, and `_isReceiving` holds back the sad ending as long as a thing is on
 * its way.
 */
#include "game/cafe/lost_things/animal_cafe_find_behavior.h"

#include <array>

#include "engine/engine.h"
#include "game/core/customers/laugh.h"
#include "game/core/helpers/extensions.h"
#include "game/core/hud/money_controller.h"
#include "game/core/sound/audio_player.h"

namespace Fendrel::Objects {

namespace {

constexpr int kSpotlightDrop = 30;
constexpr float kWalkInSeconds = 2.5f;
constexpr float kWalkOutSeconds = 1.5f;
constexpr float kVanishSeconds = 0.25f;
constexpr float kFlightSeconds = 0.5f;
constexpr float kShrinkSeconds = 0.25f;
constexpr Vec2 kExit{-1.69f, -1.25f};
constexpr Vec2 kPatienceBarPosition{10.9f, 5.5f};
constexpr Vec2 kPatienceBarScale{-0.5f, 0.25f};
constexpr Vec2 kPurse{6.05f, -0.45f};
constexpr Vec2 kTargetCoinsPos{6.4f, -1.8f};
constexpr std::array kPraise{"zb-44", "zb-45", "zb-46"};

}  // namespace

void AnimalCafeFindBehavior::ListFields(Fields& fields) {
  fields.Required("character", _charClient);
  fields.Required("wish", _wish);
  fields.Required("givenThing", _givenThing);
  fields.Required("patienceBar", _patienceBar);
  fields.Required("progressLine", _progressLine);
  fields.Optional("givenThingList", _givenThingList);
  fields.Optional("spotlightRaise", _spotlightRaise);
}

void AnimalCafeFindBehavior::LaunchClient(float decreaseValue, Object& stock, Object& usedThings) {
  FillPatience(decreaseValue);
  _wish->InitClientsLostThings(stock, usedThings);
}

void AnimalCafeFindBehavior::Call() {
  Extensions::ChangeOrderRecursively(*this, _spotlightRaise);
  CafeGuest::Call();
}

void AnimalCafeFindBehavior::MoveCharToTable(Vec2 clientTargetPos) {
  // Takes back the raise made in Call. The two cancel out for the default raise of 30; a raise of
  // 40 would leave the guest 10 orders higher.
  Extensions::ChangeOrderRecursively(*this, -kSpotlightDrop);
  _charClient->SetTrigger("Char_walk_out");
  MoveTo(*this, clientTargetPos, kWalkInSeconds).Ease(Ease::Linear).OnComplete([this] {
    _charClient->SetTrigger("Char_find_idle");
    _wish->Show();
    OnAtTable.Raise();
  });
}

void AnimalCafeFindBehavior::StartWaiting() {
  _decreseStart = true;
  // The bar is hidden by a scale of 0 when the visit ends, so giving it a scale also shows it. The
  // negative x mirrors it.
  _patienceBar->SetPosition(kPatienceBarPosition);
  _patienceBar->SetScale(kPatienceBarScale);
}

void AnimalCafeFindBehavior::OnUpdate() {
  if (!_decreseStart) return;
  if (patienceAmount() > 0) {
    DecreesePatience(*_progressLine);
  } else if (!_isReceiving) {  // A thing that came just in time is still taken and paid for.
    // If patience runs out while the first of two things is in flight, that thing is still paid
    // for, and a later update then ends the visit unserved.
    ClientServedFinished(false);
  }
}

void AnimalCafeFindBehavior::CatchThing(Object& thing) {
  BeginReceiving();
  MoveTo(thing, Self().Position(), kFlightSeconds).Ease(Ease::Linear).OnComplete([this, &thing] {
    CheckGivenThing(thing);
  });
}

void AnimalCafeFindBehavior::PullThing(Object& thing, Vec2 handOverPoint) {
  BeginReceiving();
  StartSequence()
      .Then(MoveTo(thing, handOverPoint, kFlightSeconds).Ease(Ease::Linear))
      .Then(ScaleTo(thing, 0, kShrinkSeconds))
      .OnComplete([this, &thing] { CheckGivenThing(thing); });
}

void AnimalCafeFindBehavior::BeginReceiving() {
  _isReceiving = true;
  // The thing in flight still counts as missing, so a size of 1 means that it is the last. The
  // patience then stops, and the visit can no longer fail.
  if (_wish->Missing().size() == 1) _decreseStart = false;
}

void AnimalCafeFindBehavior::CheckGivenThing(Object& thing) {
  thing.SetOn(false);
  // Matching is used without a test, so only things that CheckSelectedThing accepted may be handed
  // over.
  _wish->TickOff(*_wish->Matching(thing), [this, &thing] { ResultOfChoise(thing); });
}

void AnimalCafeFindBehavior::ResultOfChoise(const Object& thing) {
  // Cleared before the events, so that the wait for a second thing can run out again.
  _isReceiving = false;
  // A thing without an entry is shown at the scale the paw's sprite already has.
  if (_givenThingList.contains(thing.Name())) _givenThing->Self().SetScale(_givenThingList.at(thing.Name()));
  _givenThing->Show(thing.Get<Sprite>().Shown());
  _charClient->SetFlag("carrying", true);
  AudioPlayer::Instance().Play(Random::Pick(kPraise));
  MoneyController::Instance().PutCoinOnTable(kPurse, 1, {.position = kTargetCoinsPos});

  if (_wish->Missing().empty()) {
    PlayLaugh();
    ClientServedFinished(true);
  } else {
    OnFirstThing.Raise();
  }
}

void AnimalCafeFindBehavior::ClientServedFinished(bool served) {
  // Without this the next update would end the visit again.
  _decreseStart = false;
  _patienceBar->SetScale(0);
  // Listeners learn the result before the guest goes: the controller counts it here, and picks
  // what comes next on OnReleseClient.
  OnFinished.Raise(served);
  Run(Leave(served));
}

Routine AnimalCafeFindBehavior::Leave(bool served) {
  co_await Wait::Seconds(_wish->Hide(), Clock::Real);
  _charClient->SetTrigger(served ? "Char_joy" : "Char_sad");
  if (!served) AudioPlayer::Instance().Play("zb-43");
  co_await Wait::Seconds(_charClient->Length(served ? "joy" : "sad"), Clock::Real);

  Object& character = _charClient->Self();
  // Turns the guest round by mirroring it: a scale of (1, 1) becomes (-1, 1).
  character.SetScale(character.Scale() * Vec2(-1, 1));
  _charClient->SetTrigger("Char_walk_out");
  // The widest screens show the exit.
  After(kWalkOutSeconds - kVanishSeconds, Clock::Game,
        [this] { Extensions::FadeRecursively(*this, _charClient->Self(), 0, kVanishSeconds); });
  // The fade starts at 1.5 - 0.25 = 1.25 s, so it ends with the walk.
  MoveTo(*this, kExit, kWalkOutSeconds).Ease(Ease::Linear).OnComplete([this] { OnReleseClient.Raise(); });
}

void AnimalCafeFindBehavior::Release() {
  // First, because the callbacks of running tweens would go on to change the wish and raise
  // events.
  KillTweens();
  _wish->PutAllAway();
  SetActiveObject(false);
}

}  // namespace Fendrel::Objects
