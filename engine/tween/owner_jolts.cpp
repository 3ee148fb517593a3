// The tweens of Owner that push a value about and bring it back: punches and shakes.

#include <algorithm>
#include <cmath>

#include "engine/base/random.h"
#include "engine/scene/object.h"
#include "engine/tween/tween_state.h"

namespace {

// A turn counts as the x of a vector.
struct Property {
  // Both functions use Vec2, so that one tween class can serve position, scale and turn.
  Vec2 (*read)(const Object&);
  void (*write)(Object&, Vec2);
};

constexpr Property kPosition{[](const Object& object) { return object.LocalPosition(); },
                             [](Object& object, Vec2 value) { object.SetLocalPosition(value); }};
constexpr Property kScale{[](const Object& object) { return object.Scale(); },
                          [](Object& object, Vec2 value) { object.SetScale(value); }};
constexpr Property kTurn{[](const Object& object) { return Vec2(object.LocalTurn(), 0); },
                         [](Object& object, Vec2 value) { object.SetLocalTurn(value.x); }};

// Swings from one offset to the next; the first and the last are zero.
class JoltTween final : public TweenState {
 public:
  JoltTween(Owner& owner, Object& target, float seconds, Property property, std::vector<Vec2> offsets)
      : TweenState(owner, target, seconds), _object(target), _property(property), _offsets(std::move(offsets)) {
    // Show eases each swing by itself, so the swings follow each other at an even pace unless the
    // caller sets another ease.
    settings.ease = Ease::Linear;
  }

 private:
  float Begin() override {
    // Read when the tween begins, not when it is made, so after a delay it swings about the value
    // it finds then.
    _rest = _property.read(_object);
    // There is no distance to measure, so with BySpeed a speed of 2 makes it last half a second.
    return 1;
  }

  void Show(const Moment& moment) override {
    const int swings = static_cast<int>(_offsets.size()) - 1;
    const float place = Progress(moment) * static_cast<float>(swings);
    // With 4 swings a progress of 0.6 gives place 2.4, which is swing 2 at 0.4 of its way, eased
    // to 0.64. At progress 1 the place is 4; the clamp keeps it in swing 3 with a share of 1, so
    // the last zero offset brings the value back to rest.
    const int swing = std::clamp(ToInt(place), 0, swings - 1);
    const float share = Eased(Ease::OutQuad, place - static_cast<float>(swing));
    _property.write(_object, _rest + glm::mix(_offsets[swing], _offsets[swing + 1], share));
  }

  Object& _object;
  Property _property;
  std::vector<Vec2> _offsets;
  Vec2 _rest{};
};

std::vector<Vec2> StillOffsets(int vibrato, float seconds) {
  constexpr int kMostSwings = 1000;
  // There is one offset more than there are swings: a vibrato of 10 over 0.5 seconds makes 5
  // swings and 6 offsets. With fewer than 2 swings no offset would lie between the two zeros, and
  // nothing would move.
  return std::vector<Vec2>(std::clamp(ToInt(static_cast<float>(vibrato) * seconds), 2, kMostSwings) + 1, Vec2(0));
}

// From 1 at the first swing down towards 0.
float StrengthLeft(std::size_t swing, const std::vector<Vec2>& offsets) {
  // `swing` must be at least 1, since it is unsigned and 0 would wrap round. Six offsets give 1,
  // 0.8, 0.6 and 0.4 for the four in the middle.
  return 1 - static_cast<float>(swing - 1) / static_cast<float>(offsets.size() - 1);
}

Tween Punch(Owner& owner, Object& target, Property property, Vec2 amount, float seconds, Swing swing) {
  std::vector<Vec2> offsets = StillOffsets(swing.vibrato, seconds);
  const float back = -std::clamp(swing.elasticity, 0.f, 1.f);
  for (std::size_t i = 1; i + 1 < offsets.size(); ++i) {
    // An amount of 10 with elasticity 0.5 over 6 offsets gives 0, 10, -4, 6, -2, 0. With
    // elasticity 0 the even swings stop at rest and never pass it.
    offsets[i] = amount * StrengthLeft(i, offsets) * (i % 2 == 1 ? 1 : back);
  }
  return Tween(TweenState::Start(std::make_unique<JoltTween>(owner, target, seconds, property, std::move(offsets))));
}

Tween Shake(Owner& owner, Object& target, Property property, Vec2 strength, float seconds, Tremor tremor) {
  std::vector<Vec2> offsets = StillOffsets(tremor.vibrato, seconds);
  Dice& dice = Random::ForEffects();
  // It sets off along its strength, or a shake along one axis might hardly move.
  float direction = std::atan2(strength.y, strength.x) + (dice.Int(0, 2) == 0 ? 0 : kPi);
  for (std::size_t i = 1; i + 1 < offsets.size(); ++i) {
    // Without fading the shake keeps its full strength until the final swing takes it to zero.
    const float left = tremor.fades ? StrengthLeft(i, offsets) : 1;
    // Each axis is scaled by its own strength, so an axis with none stays still.
    offsets[i] = strength * left * Vec2(std::cos(direction), std::sin(direction));
    // The next offset lies on the opposite side, turned away by up to `randomness` degrees.
    direction += kPi + ToRadians(dice.Float(-tremor.randomness, tremor.randomness));
  }
  return Tween(TweenState::Start(std::make_unique<JoltTween>(owner, target, seconds, property, std::move(offsets))));
}

}  // namespace

Tween Owner::PunchPosition(Object& target, Vec2 amount, float seconds, Swing swing) {
  return Punch(*this, target, kPosition, amount, seconds, swing);
}

Tween Owner::PunchScale(Object& target, Vec2 amount, float seconds, Swing swing) {
  return Punch(*this, target, kScale, amount, seconds, swing);
}

Tween Owner::PunchTurn(Object& target, float degrees, float seconds, Swing swing) {
  return Punch(*this, target, kTurn, {degrees, 0}, seconds, swing);
}

Tween Owner::ShakePosition(Object& target, Vec2 strength, float seconds, Tremor tremor) {
  return Shake(*this, target, kPosition, strength, seconds, tremor);
}

Tween Owner::ShakeScale(Object& target, Vec2 strength, float seconds, Tremor tremor) {
  return Shake(*this, target, kScale, strength, seconds, tremor);
}

Tween Owner::ShakeTurn(Object& target, float degrees, float seconds, Tremor tremor) {
  return Shake(*this, target, kTurn, {degrees, 0}, seconds, tremor);
}
