/*
 * Moves one animated guest through a visit: it is placed at a point, walks in, rejoices over the
 * food and walks out, each stage timed by tweens and delays.
 */
#include "game/circus/burgers/circus_customer.h"

#include "engine/engine.h"
#include "game/core/customers/laugh.h"
#include "game/core/helpers/facing.h"

namespace {

constexpr float kWalkSpeed = 4;
constexpr float kPauseAfterJoy = 0.8f;

}  // namespace

Object& CircusCustomer::FindHand() const { return Self().Child("Telo/Ruka_2/stuff_ctrlr"); }

void CircusCustomer::StandAt(const Object& point) {
  Self().SetPosition(point.Position());
  Self().SetScale(point.Scale());
  Self().SetOn(true);
}

void CircusCustomer::Walk(Vec2 to, const Action& onArrival) {
  FaceTowards(*this, to);
  Self().Get<Animator>().SetFlag("isWalking", true);
  MoveTo(*this, to, kWalkSpeed).BySpeed().Ease(Ease::Linear).OnComplete([this, onArrival] {
    // The flag is cleared first, so that a callback which starts another walk keeps its walking
    // animation.
    Self().Get<Animator>().SetFlag("isWalking", false);
    if (onArrival) onArrival();
  });
}

void CircusCustomer::ReceiveOrder(Vec2 exit) {
  Self().Get<Animator>().SetFlag("takenFood", true);
  // With a joy clip of 2 seconds, the laugh sounds at 1 and the walk starts at 2.8.
  After(PlayJoy() + kPauseAfterJoy, Clock::Game, [this, exit] { Walk(exit); });
}

float CircusCustomer::PlayJoy() {
  Animator& animator = Self().Get<Animator>();
  animator.SetTrigger("happy");
  const float seconds = animator.Length("joy_2_foot");
  After(seconds / 2, Clock::Game, PlayLaugh);
  return seconds;
}
