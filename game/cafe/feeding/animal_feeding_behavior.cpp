/*
 * Takes an animal through one visit: it calls, walks to the counter, waits while its patience runs
 * down, then sits and eats or gives up, and leaves. Within a stage each step starts the next from
 * the end of a tween or a delay, while LaunchClient, Call, MoveCharToTable and MoveCharToChair are
 * started from outside. LaunchClient comes first, since the later steps read _visit. The four
 * events report how far the visit has come.
 */
#include "game/cafe/feeding/animal_feeding_behavior.h"

#include "engine/draw/particles.h"
#include "engine/engine.h"
#include "game/cafe/feeding/salver.h"
#include "game/core/customers/laugh.h"
#include "game/core/helpers/extensions.h"
#include "game/core/helpers/facing.h"
#include "game/core/sound/audio_player.h"

namespace Fendrel::Objects {

namespace {

// Where the character is drawn among the furniture.
constexpr int kBehindTable = 20;
constexpr int kOnChair = 40;
constexpr int kBeforeTable = 50;
constexpr int kAboveDimming = 100;

constexpr Vec2 kAisle{0.15f, 2.41f};
constexpr Vec2 kCounter{-0.09f, -2.75f};
constexpr float kLegSeconds = 1.5f;
// It grows by this much on each leg that brings it nearer.
constexpr float kGrowth = 0.3f;
// Forward off the chair, for one who faces right.
constexpr Vec2 kHop{0.45f, -0.95f};

constexpr float kVanishSeconds = 0.3f;
constexpr Vec2 kPatienceBarScale{0.18f, 0.22f};

}  // namespace

void AnimalFeedingBehavior::ListFields(Fields& fields) { fields.Required("seatedScale", _seatedScale); }

void AnimalFeedingBehavior::InitAwake() {
  _charClient = Self().Child("character").Get<Animator>();
  _wish = Self().Child("helper_cloud").Get<FeedingWish>();
  _patienceBar = Self().Child("patience_bar");
}

void AnimalFeedingBehavior::LaunchClient(const Visit& visit) {
  _visit = visit;
  FillPatience(visit.patienceRate);
  _wish->DrawOrder();
}

void AnimalFeedingBehavior::Call() {
  PlayLaugh();
  SetOrder(kAboveDimming);
  CafeGuest::Call();
}

void AnimalFeedingBehavior::MoveCharToTable() {
  StopLaugh();
  SetOrder(kBehindTable);
  _charClient->SetTrigger("Char_move_to_target");
  Walk(kAisle, kLegSeconds).OnComplete([this] {
    // The growth is added to the scale at the start of the leg. The first leg has none, so a guest
    // that starts at 1 reaches the counter at about 1.6, after 4.5 s.
    ScaleTo(*this, Self().Scale() + kGrowth, kLegSeconds);
    Walk(Seat().middle, kLegSeconds).OnComplete([this] {
      // Past the middle point the guest is nearer than the table and has to be drawn over it.
      SetOrder(kBeforeTable);
      ScaleTo(*this, Self().Scale() + kGrowth, kLegSeconds);
      Walk(kCounter, kLegSeconds).OnComplete([this] { ArriveAtCounter(); });
    });
  });
}

void AnimalFeedingBehavior::ArriveAtCounter() {
  _charClient->SetTrigger("Char_idle");
  Self().SetParent(_visit.holder);
  OnReachedCounter.Raise();
  After(1.2f, Clock::Real, [this] {
    _wish->ShowAtCounter(Facing());
    _patienceBar->SetScale(kPatienceBarScale);
    // Patience starts to run only now, once the wish and the bar can be seen.
    _decreseStart = true;
  });
}

void AnimalFeedingBehavior::OnUpdate() {
  if (!_decreseStart) return;
  // GiveUp clears _decreseStart through HideIndicators, so it runs only once.
  if (patienceAmount() <= 0) return GiveUp();
  DecreesePatience(_patienceBar->Child("progress"));
}

void AnimalFeedingBehavior::HideIndicators() {
  _decreseStart = false;
  _wish->Hide();
  _patienceBar->SetScale(0);
}

void AnimalFeedingBehavior::GiveUp() {
  HideIndicators();
  _charClient->SetTrigger("Char_idle_sad");
  AudioPlayer::Instance().Play("zb-27");
  OnPatienceLost.Raise();
  // Leaves only when the sad animation has played out.
  After(_charClient->Length("sad"), Clock::Real, [this] { WalkOff(3.2f); });
}

void AnimalFeedingBehavior::MoveCharToChair(Salver& salver) {
  // The salver is held by reference through the wait, the walk and the half second on the chair,
  // and then goes to the meal, so it must outlast them.
  After(_wish->HidingSeconds(), Clock::Real, [this, &salver] {
    _charClient->SetTrigger("Char_move_to_target");
    // A fixed size, whatever the growth on the way to the counter came to.
    ScaleTo(*this, _seatedScale, kLegSeconds);
    Walk(Seat().beforeChair, kLegSeconds).OnComplete([this, &salver] { SitDown(salver); });
  });
}

void AnimalFeedingBehavior::SitDown(Salver& salver) {
  Self().SetPosition(Seat().onChair);
  // Face compares the target with the present x, so the position is set before it. The cloud takes
  // its side from Facing(), so it comes after.
  Face(Seat().salver);
  SetOrder(kOnChair);
  _charClient->SetTrigger("Char_idle_sit");
  _wish->ShowAtTable(Facing());
  After(0.5f, Clock::Game, [this, &salver] {
    _meal.OrderConsumption({.character = _charClient,
                            .hearts = Self().Child("hearts").Get<Particles>(),
                            .wish = _wish,
                            .salver = salver,
                            .coinPlace = _visit.coinPlace,
                            .trash = _visit.trash,
                            .onLeftChair = Seat().isLeft},
                           [this] { CharServedFinished(); });
  });
}

void AnimalFeedingBehavior::CharServedFinished() {
  OnMealFinished.Raise();
  // The hop is mirrored for a guest who faces left: (0.45, -0.95) becomes (-0.45, -0.95). The
  // drawing order changes only when the delay of 0.3 s is over and the guest really leaves the
  // chair.
  MoveTo(*this, Self().Position() + kHop * Vec2(Facing(), 1), 0.15f)
      .Delay(0.3f)
      .Ease(Ease::Linear)
      .OnStart([this] { SetOrder(kBeforeTable); })
      .OnComplete([this] {
        _charClient->SetTrigger("Char_move_to_target");
        WalkOff(3.5f);
      });
}

void AnimalFeedingBehavior::WalkOff(float seconds) {
  Walk(Seat().exit, seconds).OnComplete([this] { OnReleseClient.Raise(); });
}

void AnimalFeedingBehavior::Release() {
  _charClient->SetTrigger("Char_idle");
  // Otherwise the listeners of this visit would also hear the events of the next one.
  for (Event<>* event : {&OnReachedCounter, &OnPatienceLost, &OnMealFinished, &OnReleseClient}) event->Clear();
}

void AnimalFeedingBehavior::Vanish() {
  Extensions::FadeRecursively(*this, _charClient->Self(), 0, kVanishSeconds).OnComplete([this] {
    SetActiveObject(false);
  });
}

// Linear, so that legs in a row join without slowing down at each point. The caller hangs the next
// step on the returned tween.
Tween AnimalFeedingBehavior::Walk(Vec2 target, float seconds) {
  Face(target);
  return MoveTo(*this, target, seconds).Ease(Ease::Linear);
}

// Only the character turns round, so that the cloud and the bar are never mirrored.
void AnimalFeedingBehavior::Face(Vec2 target) { SetFacingRight(_charClient->Self(), target.x >= Self().Position().x); }

// Gives 1 or -1 whatever the size: an x scale of -0.8 gives -1.
float AnimalFeedingBehavior::Facing() const { return std::copysign(1.f, _charClient->Self().Scale().x); }

void AnimalFeedingBehavior::SetOrder(int order) {
  // ChangeOrder shifts by a difference, so the last order is remembered: going from 20 to 50
  // shifts by 30.
  Extensions::ChangeOrder(*_charClient, order - _order);
  _order = order;
}

}  // namespace Fendrel::Objects
