#include "game/core/hud/coin.h"

#include "engine/engine.h"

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

void Coin::Fly(std::function<Vec2()> goal, Action arrived) {
  KillTweens();
  // A punch is local, and the table may be scaled or turned.
  const Handle<Object> parent = Self().Parent();
  const Vec2 up = (parent ? parent->ToWorld().Inverse() : Matrix()).Direction({0, _jump});
  PunchPosition(Self(), up, kHopSeconds, {.vibrato = 1}).OnComplete([this, goal, arrived] { Glide(goal, arrived); });
}

void Coin::Glide(std::function<Vec2()> goal, Action arrived) {
  const Vec2 start = Self().Position();
  Animate(0, 1, glm::distance(start, goal()) / _speed, [this, start, goal](float share) {
    Self().SetPosition(glm::mix(start, goal(), share));
  }).OnComplete(std::move(arrived));
}

void Coin::ListFields(Fields& fields) {
  fields.Optional("jump", _jump);
  fields.Optional("speed", _speed);
  fields.Check(_speed > 0, "a coin's speed must be above 0");
}
