/*
 * Takes one customer from the path of the passers-by to the bar and on to the exit, and tells the
 * animator and the listeners of OnStateChanged about each state. The approach and the leaving both
 * go through Walk, which turns the figure, starts the tween and runs the caller's callback at the
 * end.
 */
#include "game/circus/stand/circus_feeding_customer.h"

#include "engine/engine.h"
#include "framework/core/base/logger.h"
#include "game/core/crowd/passers_by.h"
#include "game/core/helpers/extensions.h"
#include "game/core/helpers/facing.h"
#include "game/core/helpers/sprite_order_and_layer_controller.h"

namespace {

using enum CircusFeedingCustomerState;

constexpr float kGrowth = 1.7f;
// Depth slots: in front of every passer-by; and, in the counter's own layer, behind the counter.
constexpr int kSlotAtBar = 15;
constexpr int kSlotLeaving = -5;
constexpr float kDuckedY = -15;
constexpr float kDuckingTime = 0.7f;

}  // namespace

void CircusFeedingCustomer::OnCreate() { _animator = Self().FindInTree<Animator>(); }

void CircusFeedingCustomer::StopWalkingAndGetCloser(Vec2 positionToCome, float speed, const Action& onArrival) {
  PassersBy::TakeOffPath(*this);
  Self().Get<SpriteOrderAndLayerController>().SetLayer(kSlotAtBar);
  // Walk comes before the growth because it mirrors the scale at once, and the target below is
  // read from the result. A figure at -1 that turns right becomes 1 and grows to 1.7; read
  // earlier, the target would be -1.7.
  const float seconds = Walk(positionToCome, speed, onArrival);
  ScaleTo(*this, Self().Scale() * kGrowth, seconds).Ease(Ease::Linear);
}

void CircusFeedingCustomer::Stand() {
  KillTweens();
  SetState(STATE_WAITING_ORDER);
}

void CircusFeedingCustomer::Rejoice() {
  // An idle trigger still pending could pull the animator out of the joy.
  _animator->ClearTrigger("idle");
  _animator->SetTrigger("joy");
}

void CircusFeedingCustomer::Duck() { MoveYTo(*this, kDuckedY, kDuckingTime); }

void CircusFeedingCustomer::Leave(Vec2 exit, float speed, bool isDissapointed, const Action& onGone) {
  auto& orders = Self().Get<SpriteOrderAndLayerController>();
  orders.SetEditorLayer("Closest");
  orders.SetLayer(kSlotLeaving);
  if (isDissapointed) {
    _animator->SetTrigger("disguise");
    // The walk waits for the clip, since the walking trigger that Walk sets could break it off.
    After(_animator->Length("sad"), Clock::Game, [=, this] { Walk(exit, speed, onGone); });
  } else {
    Walk(exit, speed, onGone);
  }
}

void CircusFeedingCustomer::SetState(CircusFeedingCustomerState state) {
  // A value outside the enum has no name; it is turned away before _state changes or a listener
  // hears of it.
  if (EnumName(state).empty()) return Logger::Warning("Chosen state isn't defined in enum.");
  _state = state;
  if (state == STATE_WALKING || state == STATE_WAITING_ORDER) {
    const bool walks = state == STATE_WALKING;
    _animator->SetTrigger(walks ? "walking" : "idle");
    // The opposite trigger may still be pending, and would undo the change if it fired later.
    _animator->ClearTrigger(walks ? "idle" : "walking");
  }
  OnStateChanged.Raise(state);
}

float CircusFeedingCustomer::Walk(Vec2 endPoint, float speed, const Action& onArrival) {
  SetState(STATE_WALKING);
  FaceTowards(*this, endPoint);
  const float seconds = MathExtensions::GetTimeBySpeed(Self().Position(), endPoint, speed);
  MoveTo(*this, endPoint, seconds).Ease(Ease::Linear).OnComplete([this, onArrival] {
    // A customer who has reached the exit passes through here too, and so is set to waiting just
    // before onGone runs.
    SetState(STATE_WAITING_ORDER);
    onArrival();
  });
  // Lets the caller time something to the walk, as the growth on the way to the bar does.
  return seconds;
}
