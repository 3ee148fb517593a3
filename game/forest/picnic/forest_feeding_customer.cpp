/*
 * Runs a customer's visit as a state machine: the walk to the seat, the wait, the meal and the
 * walk back. ForestCharUpdate acts on the states that need work in a frame, while walks, timers
 * and animations set the next state from their callbacks. StartCustomer has to come first, because
 * it stores the two points that the later steps read. The meal is played elsewhere and reports
 * through FinishMeal, whose reward picks the glad or the sad way out. Both ways end in EndVisit,
 * which makes the customer ready to be sent again.
 */
#include "game/forest/picnic/forest_feeding_customer.h"

#include "engine/engine.h"
#include "game/core/customers/point_mark.h"
#include "game/core/helpers/facing.h"
#include "game/core/hud/money_controller.h"
#include "game/core/sound/audio_player.h"
#include "game/forest/forest_walk.h"
#include "game/forest/picnic/forest_wish.h"

using enum CustomerForestState;

namespace {

// Patience is the x scale of the bar's strip.
constexpr float kMaxPatience = 0.71f;
constexpr float kPatienceRate = 0.0007f;
constexpr float kLeastPatienceToServe = 0.015f;
constexpr float kBarScale = 0.2f;
constexpr float kSittingDownSeconds = 1;
constexpr Vec2 kCoinSpot{0.16f, -0.13f};

constexpr std::string_view kAllRightVoice = "zb-24";
constexpr std::string_view kHalfRightVoice = "zb-25";
constexpr std::string_view kAllWrongVoice = "zb-26";
constexpr std::string_view kTooLateVoice = "zb-27";

// The helper remarks on one meal in three.
void SometimesSay(std::string_view line) {
  if (Random::Int(0, 3) != 1) return;
  AudioPlayer::Instance().Stop();
  AudioPlayer::Instance().PlaySpeech(line);
}

}  // namespace

void ForestFeedingCustomer::InitCustomer() {
  _animator = Self().Get<Animator>();
  _animator->Cue.Add(*this, &ForestFeedingCustomer::PlayMealSound);
  _wish = Root().Child("helper_cloud").Get<ForestWish>();
  _patienceBar = Root().Child("patience_bar");
  FillPatience();
}

void ForestFeedingCustomer::StartCustomer(Object& startPoint, Object& endPoint) {
  _startpoint = startPoint;
  _targetpoint = endPoint;
  // The start point stays marked for the whole visit, since the customer walks back to it;
  // EndVisit releases it.
  PointMark::Employ(startPoint);
  Root().SetPosition(startPoint.Position());
  _state = STATE_MOVING_TO_FINAL_POINT;
}

// The other states wait for something outside this switch: StartCustomer, FinishMeal or a
// callback.
void ForestFeedingCustomer::ForestCharUpdate() {
  switch (_state) {
    case STATE_MOVING_TO_FINAL_POINT:
      return MoveToRug();
    case STATE_WAITING_ORDER:
      return LosePatience();
    case STATE_SUCCESSFUL_ORDER:
      return SuccessfulOrder();
    case STATAE_FAILED_ORDER:
      return CharServedFailed();
    default:
      return;
  }
}

void ForestFeedingCustomer::MoveToRug() {
  // Left at once, or the next frame would start the walk a second time.
  _state = NONE;
  SetParametersBeforeWalk(*_targetpoint);
  BarAndCloudPosController();
  ForestWalk::Arrive(*this, Root(), *_animator, _targetpoint->Position(), [this] {
    _animator->SetTrigger("Char_sit");
    After(kSittingDownSeconds, Clock::Real, [this] { ShowOrder(); });
  });
}

void ForestFeedingCustomer::ShowOrder() {
  ScaleTo(*_patienceBar, kBarScale, 0.5f);
  _wish->Show();
  // Patience runs only in this state, so the walk and the sitting down cost none.
  _state = STATE_WAITING_ORDER;
  OnOrderVisible.Raise();
  After(0.5f, Clock::Real, [] { AudioPlayer::Instance().Play("Zvyk zaleta", 0, 0.5f); });
}

// The call that finds patience used up changes the state before it raises the event, so listeners
// already see the failed order. The walk out begins with a later update.
void ForestFeedingCustomer::LosePatience() {
  if (_patience.Amount() > 0) {
    _patience.DecreesePatience();
    return _patience.UpdatePatience(_patienceBar->Child("progress"));
  }
  _state = STATAE_FAILED_ORDER;
  OnOrderFailed.Raise();
}

void ForestFeedingCustomer::FillPatience() {
  _patience = Patience(kPatienceRate, kMaxPatience);
  _patience.UpdatePatience(_patienceBar->Child("progress"));
}

// With 0.01 of patience left the customer still waits, but a tray is refused, as 0.01 is not above
// 0.015.
bool ForestFeedingCustomer::TakesOrder() const {
  return Is(STATE_WAITING_ORDER) && _patience.Amount() > kLeastPatienceToServe;
}

void ForestFeedingCustomer::ConfirmRecievingOrder() {
  _state = STATE_GET_ORDER;
  // Lets CharServedFailed tell a wrong meal from one that never came.
  _recievedOrder = true;
}

Animator& ForestFeedingCustomer::CustomerAnimator() const { return *_animator; }

ForestWish& ForestFeedingCustomer::Wish() const { return *_wish; }

int ForestFeedingCustomer::HandOrder() const { return Self().Child("Telo/Ruka_2/a_0013").Get<Sprite>().Order(); }

// A reward of 1 pays two coins, 0.5 pays one, and 0 pays none and makes the customer sad. The
// state changes only after the delay, so the mood is seen before the customer gets up.
void ForestFeedingCustomer::FinishMeal(float reward) {
  if (reward > 0) {
    PayForOrder(reward);
    HideIndicators();
    _animator->SetTrigger("char_joy");
    AudioPlayer::Instance().Play("Smex 1");
    After(_animator->Length("sit_on_chair_joy"), Clock::Real, [this] { _state = STATE_SUCCESSFUL_ORDER; });
  } else {
    SometimesSay(kAllWrongVoice);
    _animator->SetTrigger("Char_sad_on_chair");
    After(_animator->Length("Char_sad_on_chair"), Clock::Real, [this] { _state = STATAE_FAILED_ORDER; });
  }
}

void ForestFeedingCustomer::PayForOrder(float reward) {
  const bool allRight = reward >= 1;
  MoneyController::Instance().PutCoinOnTable(TrayPlace(), allRight ? 2 : 1, {.position = kCoinSpot});
  SometimesSay(allRight ? kAllRightVoice : kHalfRightVoice);
}

void ForestFeedingCustomer::HideProgressBar() {
  // The bar may still be growing from ShowOrder, and two tweens would fight over its scale.
  Tweens::KillOn(*_patienceBar);
  // The strip is refilled only once the bar has shrunk to nothing, so it is not seen jumping back
  // to full.
  ScaleTo(*_patienceBar, 0.f, 0.5f).OnComplete([this] { FillPatience(); });
}

void ForestFeedingCustomer::HideIndicators() {
  HideProgressBar();
  _wish->Hide();
}

void ForestFeedingCustomer::SuccessfulOrder() {
  _state = NONE;
  GetUp();
  ForestWalk::Walk(*this, Root(), _startpoint->Position(), [this] { EndVisit(); });
}

void ForestFeedingCustomer::CharServedFailed() {
  _state = NONE;
  // After a wrong meal FinishMeal has already played the sad animation, so only a customer that
  // was never served gets the voice and the trigger here.
  if (!_recievedOrder) {
    AudioPlayer::Instance().PlaySpeech(kTooLateVoice);
    _animator->SetTrigger("Char_sad_on_chair");
  }
  HideIndicators();
  After(_animator->Length("sit_on_chair_sad"), Clock::Real, [this] {
    GetUp();
    ForestWalk::WalkSilently(*this, Root(), _startpoint->Position(), [this] { EndVisit(); });
  });
}

void ForestFeedingCustomer::GetUp() {
  SetParametersBeforeWalk(*_startpoint);
  _animator->SetTrigger("Char_walk_out");
}

// The point is released and the state set before OnLeft is raised, so a listener finds both ready
// for use. The collider is switched on for the next drop.
void ForestFeedingCustomer::EndVisit() {
  PointMark::Release(*_startpoint);
  Root().Get<Collider>().SetEnabled(true);
  _recievedOrder = false;
  _state = STATE_CUSTOMER_IS_READY_TO_START;
  OnLeft.Raise();
}

void ForestFeedingCustomer::SetParametersBeforeWalk(const Object& target) {
  const float way = target.Position().x - Root().Position().x;
  // With no distance to go along x there is no side to turn to, and the customer keeps its facing.
  if (way != 0) SetFacingRight(Self(), way > 0);
}

void ForestFeedingCustomer::BarAndCloudPosController() {
  const bool sitsOnTheLeft = _targetpoint->LocalPosition().x < 0 && Self().Scale().x > 0;
  // Flips only when the wanted side differs from the present one. A second visit to the same side
  // therefore leaves the parts alone, where another flip would undo the first.
  if (sitsOnTheLeft != _mirrored) FlipCloudAndBar();
}

void ForestFeedingCustomer::FlipCloudAndBar() {
  _mirrored = !_mirrored;
  _wish->SetMirrored(_mirrored);
  for (const char* name : {"helper_cloud", "patience_bar", "tray_place"}) {
    Object& part = Root().Child(name);
    // Mirrors about the root: a part at local x 1.2 goes to -1.2.
    part.SetLocalX(-part.LocalPosition().x);
  }
}

void ForestFeedingCustomer::PlayMealSound(const std::string& cue) {
  AudioPlayer& audio = AudioPlayer::Instance();
  if (cue == "StartChompingSound") {
    audio.Play(Random::Int(0, 2) == 0 ? "polu" : "chavkaet", 0, 0.7f, true);
  } else if (cue == "EndChompingSound") {
    // Which of the two chomping sounds was drawn at the start is not kept, so both are stopped.
    audio.Stop("chavkaet");
    audio.Stop("polu");
  } else if (cue == "StartDrinkingSound") {
    audio.Play("stakan2", 0, 0.5f);
  }
}
