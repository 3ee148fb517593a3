/*
 * Takes a client of the candy stand through a visit: walking up, waiting while patience runs down,
 * reacting and walking off. LaunchClient draws the wish and starts the walk, at whose end ShowWish
 * opens the wait. `_clientIsActive` is true only from then until Leave or Dismiss, and it governs
 * both patience and orders. TakeOrders and lost patience both go through Leave to ClientWalkAway.
 */
#include "game/fair/candy/fair_feeding_client.h"

#include "engine/animation/animator.h"
#include "engine/content/fields.h"
#include "game/core/customers/laugh.h"
#include "game/core/helpers/extensions.h"
#include "game/fair/candy/sweets_display.h"

namespace {

// Orders are refused slightly before patience reaches 0, so at 0.02 the client still stands there
// but can't be served.
constexpr float kLeastPatience = 0.025f;

constexpr Vec2 kAtStand{0.5f, -1.91f};
// The negative x mirrors the client. The far scale has it too, so a change of size doesn't flip
// the picture.
constexpr Vec2 kNearScale{-3, 3};
constexpr float kApproachSeconds = 3.5f;
constexpr float kGrowSeconds = 3.7f;

constexpr Vec2 kOnPromenade{-2.5f, 1.15f};
constexpr Vec2 kFarScale{-1.5f, 1.5f};
constexpr float kRetreatSeconds = 1.5f;
constexpr Vec2 kExit{-11.5f, 2.25f};
constexpr float kExitSeconds = 2.5f;

}  // namespace

void FairFeedingClient::ListFields(Fields& fields) {
  fields.Required("cloud", _helperCloud);
  fields.Required("staffContainer", _staffContainer);
  fields.Required("patienceBar", _patienceBar);
  fields.Required("progressLine", _progressLine);
}

bool FairFeedingClient::CanTakeOrders() const { return _clientIsActive && _patience.Amount() > kLeastPatience; }

void FairFeedingClient::LaunchClient(Vec2 startPos, float decreaseValue) {
  _patience = Patience(decreaseValue);
  _wish = {Extensions::GetRandomEnum<FairFeedingCandies>(), Extensions::GetRandomEnum<FairFeedingLollipop>()};
  _staffContainer->Show(EnumWord(_wish.candies));
  _staffContainer->Show(EnumWord(_wish.lollipop));
  // Placed before it is switched on, so it is never seen where the last visit ended.
  Self().SetPosition(startPos);
  SetActiveObject(true);
  MoveCharToTable();
}

void FairFeedingClient::MoveCharToTable() {
  ScaleTo(*this, kNearScale, kGrowSeconds).Ease(Ease::Linear);
  // The walk takes 3.5 seconds and the growing 3.7, so the wish appears 0.2 seconds before full
  // size.
  MoveTo(*this, kAtStand, kApproachSeconds).Ease(Ease::Linear).OnComplete([this] { ShowWish(); });
}

void FairFeedingClient::ShowWish() {
  Character().SetTrigger("Set_char_idle");
  _helperCloud->SetTrigger("cloud_wish_show");
  _patienceBar->SetOn(true);
  // Set before the event, so a listener that asks CanTakeOrders() finds the client active.
  _clientIsActive = true;
  Arrived.Raise();
}

void FairFeedingClient::OnUpdate() {
  if (!_clientIsActive) return;
  _patience.DecreesePatience();
  _patience.UpdatePatience(*_progressLine);
  if (_patience.Amount() > 0) return;
  // Leave clears the active flag, so LostPatience is raised once in a visit.
  Leave("Set_char_sad", "sad");
  LostPatience.Raise();
}

int FairFeedingClient::TakeOrders(const SweetsDisplay& orders) {
  // Each sweet that matches adds to the reward, and one is enough for joy: right candies with a
  // wrong lollipop still please. Patience isn't checked here, so callers ask CanTakeOrders()
  // first.
  const int reward = orders.Shows(EnumWord(_wish.candies)) + orders.Shows(EnumWord(_wish.lollipop));
  if (reward > 0) {
    PlayLaugh();
    Leave("Set_char_joy", "joy");
  } else {
    Leave("Set_char_sad", "sad");
  }
  return reward;
}

void FairFeedingClient::Leave(std::string_view trigger, std::string_view clip) {
  _clientIsActive = false;
  _patienceBar->SetOn(false);
  _helperCloud->SetTrigger("cloud_wish_hide");
  Character().SetTrigger(trigger);
  // The walk waits for the length of the clip, so the joy or sadness is played to its end.
  After(Character().Length(clip), Clock::Real, [this] { ClientWalkAway(); });
}

void FairFeedingClient::ClientWalkAway() {
  Character().SetTrigger("Set_char_walk");
  StartSequence()
      .Then(MoveTo(*this, kOnPromenade, kRetreatSeconds).Ease(Ease::Linear))
      .With(ScaleTo(*this, kFarScale, kRetreatSeconds).Ease(Ease::Linear))
      .Then(MoveTo(*this, kExit, kExitSeconds).Ease(Ease::Linear))
      .OnComplete([this] { SetActiveObject(false); });
  // Raised as the walk begins; the client stays on screen for 1.5 + 2.5 = 4 more seconds.
  WalksAway.Raise();
}

void FairFeedingClient::Dismiss() {
  // A walk left running would still reach its completion and, on the way in, show the wish of a
  // dismissed client. No event is raised here.
  KillTweens();
  _clientIsActive = false;
  SetActiveObject(false);
}

Animator& FairFeedingClient::Character() const { return Self().Child("character").Get<Animator>(); }
