/*
 * Walks the seller at a steady speed, keeps its animation in step, and tells the caller how long
 * to wait.
 */
#include "game/beach/ice_cream/ice_cream_seller.h"

#include <cmath>

#include "engine/engine.h"
#include "game/core/helpers/facing.h"

namespace {

constexpr float kWalkingSpeed = 3;
constexpr float kTimeToSettle = 1.05f;

}  // namespace

float IceCreamSeller::MoveSellerToPoint(float x, Facing onArrival) {
  const float way = x - Self().Position().x;
  const float seconds = std::abs(way) / kWalkingSpeed;
  Face(way < 0 ? Facing::Left : Facing::Right);
  Self().Get<Animator>().SetFlag("move", true);

  // Without this, an earlier walk would go on pulling at x alongside the new one.
  _walk.Kill();
  _walk = MoveXTo(*this, x, seconds).Ease(Ease::Linear).OnComplete([this, onArrival] {
    Face(onArrival);
    Animator& animator = Self().Get<Animator>();
    animator.SetTrigger("idle");
    animator.SetFlag("move", false);
  });
  // Five percent over the walking time, so that the turn is done when the caller goes on: 6 units
  // take 2 s and return 2.1.
  return seconds * kTimeToSettle;
}

void IceCreamSeller::SetWorking(bool working) { Self().Get<Animator>().SetFlag("work", working); }

void IceCreamSeller::Face(Facing side) { SetFacingRight(Self(), side == Facing::Right); }
