/*
 * Moves a coin in two stages, a hop on the spot and then a glide to a goal that may move, and runs
 * the given action when the glide ends. Claiming stops taps and takes the coin off its parent, but
 * starts no flight. The caller has to follow it with Fly.
 */
#include "game/core/hud/coin.h"

#include "engine/engine.h"
#include "game/core/helpers/extensions.h"

namespace {

constexpr float kHopSeconds = 0.5f;

}  // namespace

void Coin::Claim() {
  _claimed = true;
  SetTappable(false);
  // From now on, nothing that happens to the table can lose it.
  Self().SetParent({});
}

void Coin::SetTappable(bool tappable) { Self().Get<Collider>().SetEnabled(tappable); }

void Coin::DrawAt(std::string_view layer, int order) {
  Sprite& sprite = Self().Get<Sprite>();
  sprite.SetLayer(layer);
  sprite.SetOrder(order);
}

void Coin::Fly(const std::function<Vec2()>& goal, const Action& arrived) {
  KillTweens();
  const auto hop = [this, start = Self().Position()](float share) {
    // A parabola that is 0 at both ends and highest halfway: with an amount of 3, a share of 0.5
    // gives 3 * 4 * 0.5 * 0.5 = 3.
    Self().SetPosition(start + Vec2(0, _jumpingCoinAmount * 4 * share * (1 - share)));
  };
  // Goal and action are captured by copy, since the caller's references may be gone when the hop
  // ends.
  Animate(0, 1, kHopSeconds, hop).Ease(Ease::Linear).OnComplete([this, goal, arrived] { Glide(goal, arrived); });
}

void Coin::Glide(const std::function<Vec2()>& goal, const Action& arrived) {
  const Vec2 start = Self().Position();
  // The time is fixed from where the goal is now. If the goal moves, the speed changes, but the
  // coin still ends on it.
  Animate(0, 1, MathExtensions::GetTimeBySpeed(start, goal(), _coinSpeed), [this, start, goal](float share) {
    Self().SetPosition(glm::mix(start, goal(), share));
  }).OnComplete(arrived);
}

void Coin::ListFields(Fields& fields) {
  fields.Optional("jumpingCoinAmount", _jumpingCoinAmount);
  fields.Optional("coinSpeed", _coinSpeed);
  fields.Check(_coinSpeed > 0, "a coin's speed must be above 0");
}
