/*
 * Drives one order as a chain of states. SetState stores the state and raises an event, and the
 * handler plays the questions and moves the camera and the customer within the same call. A tap on
 * the wanted part runs that state's routine, which sends the seller and the stand to work, adds
 * the layer and sets the next state. After the fourth choice the ice cream is handed over and the
 * bar's parts are made ready for the next SorterBar, which shares them.
 */
#include "game/beach/ice_cream/sorter_bar.h"

#include <algorithm>
#include <stdexcept>

#include "engine/engine.h"
#include "game/beach/ice_cream/bar_camera.h"
#include "game/beach/ice_cream/ice_cream_seller.h"
#include "game/beach/ice_cream/ice_cream_stand.h"
#include "game/beach/ice_cream/sorter_customer.h"
#include "game/core/helpers/extensions.h"
#include "game/core/sound/audio_player.h"

using enum BeachSorterBarState;
using Facing = IceCreamSeller::Facing;

namespace {

constexpr float kHintDelay = 7;
constexpr float kFingerScale = 0.3f;
// The finger points at the lower edge, and so leaves the picture in sight.
constexpr Vec2 kHintOnBall{0, -0.6f};
constexpr Vec2 kHintOnJam{0, -0.3f};

constexpr float kBreathSeconds = 0.3f;
constexpr float kWatchLeavingSeconds = 4.6f;

constexpr float kListFadeSeconds = 1;
constexpr float kShakeSeconds = 0.3f;
constexpr float kWaferSeconds = 0.7f;
constexpr float kWarmUpSeconds = 0.4f;
constexpr float kPourSeconds = 0.85f;
constexpr float kDecorSeconds = 1.3f;
constexpr float kHumDelay = 0.5f;
constexpr float kOpenTapTurn = 45;

// Distances along the bar from a machine, or from the part that the seller works on.
constexpr float kCustomerWaits = 4;
constexpr float kStandWaits = 2;
constexpr float kSellerWaitsLeft = 3;
constexpr float kSellerWaitsRight = 3.5f;
constexpr float kSellerWorksLeft = 1.7f;
constexpr float kSellerWorksRight = 2;

float X(Handle<Object> object) { return object->Position().x; }

// The state stays the same while a routine works, so it is the disabled colliders that keep a
// second tap from starting the routine again. They stay off until ResetBar.
void SwitchOffColliderOnObject(Object& choices) {
  for (const Handle<Collider>& collider : choices.AllInTree<Collider>()) collider->SetEnabled(false);
}

void EnableColliderOnObject(Object& choices) {
  for (const Handle<Collider>& collider : choices.AllInTree<Collider>()) collider->SetEnabled(true);
}

}  // namespace

SorterBar::SorterBar(SorterCustomer& customer, const Object& bar, IceCreamSeller& seller)
    : _customer(customer),
      _seller(seller),
      _stand(bar.Child("Stand").Get<IceCreamStand>()),
      _waferList(bar.Child("List_wafers")),
      _iceCreamMachine(bar.Child("IceCream_machine")),
      _jamMachine(bar.Child("Jam_machine")),
      _decorMachine(bar.Child("Decor_machine")) {
  // Subscribed before the first SetState, so that the handler also gets STATE_CHOICE_WAFER.
  OnStateChangedEvent.Add(*this, &SorterBar::OnStateChangedHandler);
  // Takes the customer out of STATE_WAITING_ORDER at once. Otherwise the controller would find it
  // waiting on the next frame and build another bar.
  _customer->SetState(CustomerBeachState::NONE);
  ShowComponent(*_waferList, kListFadeSeconds);
  ShowFingerTutorial(WantedFrom(*_waferList).Position());
  SetState(STATE_CHOICE_WAFER);
}

void SorterBar::SetState(BeachSorterBarState state) {
  // Stored first, so that listeners already read the new state. Calls can nest: when
  // SetState(STATE_GIVE_ORDER) returns, the state is STATE_RESET_BAR, because GiveOrder sets it
  // from inside the handler.
  _state = state;
  OnStateChangedEvent.Raise(state);
}

void SorterBar::OnStateChangedHandler(BeachSorterBarState state) {
  switch (state) {
    case STATE_CHOICE_WAFER:
      Ask("zb-85", "zb-86", kBreathSeconds);
      break;
    case STATE_CHOICE_ICE_CREAM:
      BarCamera::ZoomInOn(*this, *_iceCreamMachine);
      Ask("zb-88", "zb-89");
      break;
    case STATE_CHOISE_JAM:
      FollowTo(*_jamMachine);
      Ask("zb-90", "zb-91");
      break;
    case STATE_CHOICE_DECOR:
      FollowTo(*_decorMachine);
      Ask("zb-92", "zb-93");
      break;
    case STATE_GIVE_ORDER:
      GiveOrder();
      break;
    case STATE_RESET_BAR:
      ResetBar();
      break;
    case NONE:
      break;
  }
}

void SorterBar::Ask(const char* opening, const char* question, float pause) {
  // The question waits for the length of the opening plus the pause: 2 s of speech and a pause of
  // 0.3 put it at 2.3 s.
  After(AudioPlayer::Instance().PlaySpeech(opening) + pause, Clock::Game,
        [question] { AudioPlayer::Instance().PlaySpeech(question); });
}

void SorterBar::FollowTo(const Object& machine) {
  // The customer stops 4 left of the machine and the camera 2.5 left of it, so the customer stands
  // 1.5 left of the middle of the view.
  _customer->MoveToPoint(machine.Position().x - kCustomerWaits);
  BarCamera::PanTo(*this, machine);
}

// Replaces any hint, whether it is still waiting or already on screen. The place is copied now, so
// it must be that of a part that stays put.
void SorterBar::ShowFingerTutorial(Vec2 place) {
  HideFingerTutorial();
  _helperDelayTween = After(kHintDelay, Clock::Game, [this, place] {
    _fingerTutorial.Play(Tap(place).SetLoops(kForever)).FingerTransform().SetScale(kFingerScale);
  });
}

// Covers both stages of a hint, the delay and the finger itself. It holds only until the next
// ShowFingerTutorial, which a running routine may already have behind it.
void SorterBar::HideFingerTutorial() {
  _helperDelayTween.Kill();
  _fingerTutorial.Stop();
}

void SorterBar::ShowComponent(Object& part, float seconds) {
  part.SetOn(true);
  Extensions::FadeRecursively(*this, part, 1, seconds, 0.f);
}

void SorterBar::HideComponent(Object& part, float seconds) {
  for (const Handle<Sprite>& sprite : part.AllInTree<Sprite>()) {
    // A quick tap can come while the list is still fading in. That fade is brought to its end
    // first, so that two fades do not work on one sprite.
    Tweens::CompleteOn(*sprite);
    FadeTo(*sprite, 0, seconds).Ease(Ease::InCubic);
  }
}

void SorterBar::SorterBarUpdate() {
  if (!Pointer::Pressed()) return;
  const Handle<Collider> touched = Collider::At(Pointer::WorldPosition());
  if (!touched) return;
  Object& part = touched->Self();
  // The routine gets a handle by value, which it keeps across its waits after this function has
  // returned. Each routine waits before it changes the state, so one tap cannot run on into the
  // next choice.
  if (_state == STATE_CHOICE_WAFER && CheckTouchToNecessaryComponent(part, "wafer")) Run(AddWafer(part));
  if (_state == STATE_CHOICE_ICE_CREAM && CheckTouchToNecessaryComponent(part, "ball")) Run(AddBall(part));
  if (_state == STATE_CHOISE_JAM && CheckTouchToNecessaryComponent(part, "jam")) Run(AddJam(part));
  if (_state == STATE_CHOICE_DECOR && CheckTouchToNecessaryComponent(part, "decor")) Run(AddDecor(part));
}

bool SorterBar::CheckTouchToNecessaryComponent(const Object& part, std::string_view kind) const {
  // A touched object of another kind is passed over without a sound. Case does not matter here, so
  // "Ball_2" counts as a "ball".
  if (!Text::Contains(Text::Lower(part.Name()), kind)) return false;
  if (!IsWanted(part)) {
    // The upper bound is left out of the draw, so this plays zb-47, zb-48 or zb-49.
    AudioPlayer::Instance().PlaySpeech(fmt::format("zb-{}", Random::Int(47, 50)));
    return false;
  }
  AudioPlayer::Instance().Play("vubor nyjnux predmetov");
  return true;
}

// Names must match exactly, case included, unlike the check of the kind.
bool SorterBar::IsWanted(const Object& part) const { return std::ranges::count(_customer->Order(), part.Name()) > 0; }

// The routines look up the next machine's part as soon as they start, so a part whose name does
// not match its picture throws one step before it is needed.
Object& SorterBar::WantedFrom(const Object& choices) const {
  for (const Handle<Object>& part : choices.Children()) {
    if (IsWanted(*part)) return *part;
  }
  throw std::logic_error(choices.Path() + " has nothing that the customer has ordered");
}

Routine SorterBar::AddWafer(Handle<Object> wafer) {
  SwitchOffColliderOnObject(*_waferList);
  // Set now, so the seven seconds already run during the fade of 1 s and the growth of 0.7 s. The
  // finger comes about 5.3 s after the next choice opens.
  ShowFingerTutorial(WantedFrom(*_iceCreamMachine).Position() + kHintOnBall);
  ShakeScale(*wafer, Vec2(1), kShakeSeconds, {.vibrato = 5, .randomness = 0, .fades = false});
  HideComponent(*_waferList, kListFadeSeconds);
  co_await Wait::Seconds(kListFadeSeconds, Clock::Game);
  // Faded sprites are still there, so the list is switched off as a whole. ShowComponent switches
  // it on for the next order.
  _waferList->SetOn(false);
  _stand->DisplayComponentOnStand(wafer->Name(), kWaferSeconds);
  co_await Wait::Seconds(kWaferSeconds, Clock::Game);

  SetState(STATE_CHOICE_ICE_CREAM);
  // Neither move is waited for, and the player may choose meanwhile. StartWork's own calls then
  // replace whichever is still under way.
  _stand->SlideTo(X(_iceCreamMachine) + kStandWaits);
  _seller->MoveSellerToPoint(X(_iceCreamMachine) + kSellerWaitsRight, Facing::Left);
}

Routine SorterBar::AddBall(Handle<Object> ball) {
  SwitchOffColliderOnObject(*_iceCreamMachine);
  ShowFingerTutorial(WantedFrom(*_jamMachine).Child("tapPosition").Position() + kHintOnJam);
  Routine approach = StartWork(ball, X(ball) + kSellerWorksRight, Facing::Left);
  co_await approach;
  TurnTo(*ball, kOpenTapTurn, kWarmUpSeconds);
  co_await Wait::Seconds(kWarmUpSeconds, Clock::Game);
  Routine pouring = Dispense(ball, kPourSeconds);
  co_await pouring;
  // The tap turns back while the next choice is already opening.
  TurnTo(*ball, 0, kWarmUpSeconds);

  SetState(STATE_CHOISE_JAM);
  _stand->SlideTo(X(_jamMachine));
  _seller->MoveSellerToPoint(X(_jamMachine) - kSellerWaitsLeft, Facing::Right);
}

Routine SorterBar::AddJam(Handle<Object> jam) {
  SwitchOffColliderOnObject(*_jamMachine);
  ShowFingerTutorial(WantedFrom(*_decorMachine).Position());
  // Measured from the machine and not from the jam, so the seller stands in one place for every
  // jam. The stand still slides under the jam itself.
  Routine approach = StartWork(jam, X(_jamMachine) - kSellerWorksLeft, Facing::Right);
  co_await approach;
  co_await Wait::Seconds(kWarmUpSeconds, Clock::Game);
  Routine pouring = Dispense(jam, kPourSeconds);
  co_await pouring;

  SetState(STATE_CHOICE_DECOR);
  _stand->SlideTo(X(_decorMachine) - kStandWaits);
  _seller->MoveSellerToPoint(X(_decorMachine) - kSellerWaitsLeft, Facing::Right);
}

Routine SorterBar::AddDecor(Handle<Object> decor) {
  SwitchOffColliderOnObject(*_decorMachine);
  HideFingerTutorial();
  Routine approach = StartWork(decor, X(decor) - kSellerWorksLeft, Facing::Right);
  co_await approach;
  Routine sprinkling = Dispense(decor, kDecorSeconds);
  co_await sprinkling;

  // The whole hand-over, OrderGiven included, runs inside this call, before the seller is sent
  // off.
  SetState(STATE_GIVE_ORDER);
  _seller->MoveSellerToPoint(X(_jamMachine) + kSellerWaitsRight, Facing::Left);
}

Routine SorterBar::StartWork(Handle<Object> part, float sellerX, Facing facing) {
  // The seller walks first and only then does the stand slide. A walk of 3 units is waited for
  // 1.05 s and a slide of 2 units 0.5 s.
  const float walkSeconds = _seller->MoveSellerToPoint(sellerX, facing);
  co_await Wait::Seconds(walkSeconds, Clock::Game);
  const float slideSeconds = _stand->SlideTo(X(part));
  co_await Wait::Seconds(slideSeconds, Clock::Game);
  // Stays set until Dispense clears it, so each StartWork needs a Dispense after it.
  _seller->SetWorking(true);
  After(kHumDelay, Clock::Game, [] { AudioPlayer::Instance().Play("Kofe i morojenoe"); });
}

// The part's first child shows for exactly as long as the layer grows, so the flow stops when the
// layer is full.
Routine SorterBar::Dispense(Handle<Object> part, float seconds) {
  part->Child(0).SetOn(true);
  _stand->DisplayComponentOnStand(part->Name(), seconds);
  co_await Wait::Seconds(seconds, Clock::Game);
  part->Child(0).SetOn(false);
  _seller->SetWorking(false);
}

void SorterBar::GiveOrder() {
  BarCamera::ShowWholeBar(*this);
  _stand->GiveTo(_customer->Hand());
  _customer->SetState(CustomerBeachState::STATE_CUSTOMER_RECEIVE_ORDER);
  // Set before OrderGiven is raised, so that its listeners find this order finished.
  SetState(STATE_RESET_BAR);
  OrderGiven.Raise(*_customer);
}

void SorterBar::ResetBar() {
  // The next SorterBar uses the same objects and does not enable them itself. Taps do nothing
  // until then, as no choice is open in this state.
  for (const Handle<Object>& choices : {_waferList, _iceCreamMachine, _jamMachine, _decorMachine}) {
    EnableColliderOnObject(*choices);
  }
  After(kWatchLeavingSeconds, Clock::Game, [this] {
    BarCamera::ShowEntrance(*this);
    // Where the seller waits, the edge of a narrow screen would cut it in half.
    _seller->MoveSellerToPoint(X(_jamMachine), Facing::Left);
  });
}
