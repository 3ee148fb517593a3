// The tweens of Owner that take a value from where it is to a given one, and those that only mark time.

#include <cmath>

#include "engine/audio/sound_source.h"
#include "engine/draw/camera.h"
#include "engine/draw/visual.h"
#include "engine/scene/object.h"
#include "engine/tween/sequence_state.h"

namespace {

// std::lerp gives exactly `to` at 1 and carries on past the ends, which eases that overshoot and
// incremental laps rely on.
float Mix(float from, float to, float share) { return std::lerp(from, to, share); }
Vec2 Mix(Vec2 from, Vec2 to, float share) { return {Mix(from.x, to.x, share), Mix(from.y, to.y, share)}; }

float Distance(float from, float to) { return std::abs(to - from); }
float Distance(Vec2 from, Vec2 to) { return glm::distance(from, to); }
// Colors have no length here, so by speed a change of color takes 1 / speed seconds.
float Distance(const Color&, const Color&) { return 1; }

template <class T>
struct Way {
  T from;
  T to;
};

template <class T>
class ValueTween final : public TweenState {
 public:
  ValueTween(Owner& owner, Handle<Tracked> target, float seconds, std::function<Way<T>()> plan,
             std::function<void(T)> apply)
      : TweenState(owner, target, seconds), _plan(std::move(plan)), _apply(std::move(apply)) {}

 private:
  float Begin() override {
    // The plan runs at the start of play, so the way begins at the value the target has by then.
    // It must bear being called again, since BySpeed also calls Begin to learn the distance.
    _way = _plan();
    return Distance(_way.from, _way.to);
  }

  // Whole laps are added to the share, so an incremental tween from 0 to 10 shows 25 halfway
  // through its third cycle.
  void Show(const Moment& moment) override { _apply(Mix(_way.from, _way.to, Laps(moment) + Progress(moment))); }

  std::function<Way<T>()> _plan;
  std::function<void(T)> _apply;
  Way<T> _way{};
};

// The target is held by reference, because a tween never runs once its target is gone.
template <class T, class Target, class Plan, class Write>
Tween StartWay(Owner& owner, Target& target, float seconds, Plan plan, Write write) {
  // std::invoke lets `write` be either a member function or a lambda such as the one StartAxis
  // passes.
  const auto apply = [&target, write](T value) { std::invoke(write, target, value); };
  return Tween(TweenState::Start(std::make_unique<ValueTween<T>>(owner, target, seconds, plan, apply)));
}

template <class T, class Target, class Read, class Write>
Tween StartTo(Owner& owner, Target& target, T to, float seconds, Read read, Write write) {
  const auto plan = [&target, read, to] { return Way<T>{std::invoke(read, target), to}; };
  return StartWay<T>(owner, target, seconds, plan, write);
}

using ReadVector = Vec2 (Object::*)() const;
using WriteVector = void (Object::*)(Vec2);
enum Axis { kX, kY };

Tween StartAxis(Owner& owner, Object& target, Axis axis, float to, float seconds, ReadVector read, WriteVector write) {
  const auto readAxis = [=](const Object& object) { return (object.*read)()[axis]; };
  return StartTo(owner, target, to, seconds, readAxis, [=](Object& object, float value) {
    // The whole vector is read afresh for every write, so that only one axis changes. A MoveXTo
    // and a MoveYTo can then run on the same object together; with a remembered vector each would
    // undo the other.
    Vec2 whole = (object.*read)();
    whole[axis] = value;
    (object.*write)(whole);
  });
}

// The start is shifted and the end kept, so the tween finishes on the very number asked for. From
// 350 to 10 the difference of -340 wraps to 20, so it runs from -10 to 10 instead of back through
// 340 degrees.
Way<float> ShorterTurn(float from, float to) { return {to - WrapDegrees(to - from), to}; }

}  // namespace

Tween Owner::After(float seconds, Clock clock, Action action) {
  TweenState& timer = TweenState::Start(std::make_unique<TweenState>(*this, nullptr, seconds));
  // `call` runs at the end of every cycle, so with Loops the delay becomes a repeating timer. With
  // 3 cycles EndCycle runs it twice and Finish the last time.
  timer.settings.call = std::move(action);
  return Tween(timer).Clock(clock);
}

Tween Owner::Animate(float from, float to, float seconds, std::function<void(float)> apply) {
  // Both ends are fixed, so unlike the tweens of a target this one reads nothing when it begins.
  const auto plan = [=] { return Way<float>{from, to}; };
  auto guarded = [this, apply = std::move(apply)](float value) {
    // This runs inside Show, which does not go through Fire, so it needs a guard of its own. An
    // empty function is skipped, since calling one would throw.
    if (apply) Guarded(*this, [&] { apply(value); });
  };
  return Tween(
      TweenState::Start(std::make_unique<ValueTween<float>>(*this, nullptr, seconds, plan, std::move(guarded))));
}

// It has no length until a member is added, and playing it like that would finish it at once.
Sequence Owner::StartSequence() { return Sequence(TweenState::Start(std::make_unique<SequenceState>(*this))); }

void Owner::KillTweens() { TweenState::KillOwnedBy(*this); }

Tween Owner::MoveTo(Object& target, Vec2 position, float seconds) {
  return StartTo(*this, target, position, seconds, &Object::Position, &Object::SetPosition);
}

Tween Owner::MoveXTo(Object& target, float x, float seconds) {
  return StartAxis(*this, target, kX, x, seconds, &Object::Position, &Object::SetPosition);
}

Tween Owner::MoveYTo(Object& target, float y, float seconds) {
  return StartAxis(*this, target, kY, y, seconds, &Object::Position, &Object::SetPosition);
}

Tween Owner::MoveLocalTo(Object& target, Vec2 position, float seconds) {
  return StartTo(*this, target, position, seconds, &Object::LocalPosition, &Object::SetLocalPosition);
}

Tween Owner::MoveLocalXTo(Object& target, float x, float seconds) {
  return StartAxis(*this, target, kX, x, seconds, &Object::LocalPosition, &Object::SetLocalPosition);
}

Tween Owner::MoveLocalYTo(Object& target, float y, float seconds) {
  return StartAxis(*this, target, kY, y, seconds, &Object::LocalPosition, &Object::SetLocalPosition);
}

Tween Owner::ScaleTo(Object& target, Vec2 scale, float seconds) {
  // StartTo deduces the type of the setter, so the cast settles which SetScale is meant. StartAxis
  // names that type in its parameters and needs no cast.
  return StartTo(*this, target, scale, seconds, &Object::Scale, static_cast<WriteVector>(&Object::SetScale));
}

Tween Owner::ScaleXTo(Object& target, float x, float seconds) {
  return StartAxis(*this, target, kX, x, seconds, &Object::Scale, &Object::SetScale);
}

Tween Owner::ScaleYTo(Object& target, float y, float seconds) {
  return StartAxis(*this, target, kY, y, seconds, &Object::Scale, &Object::SetScale);
}

Tween Owner::TurnTo(Object& target, float degrees, float seconds) {
  const auto plan = [&target, degrees] { return ShorterTurn(target.Turn(), degrees); };
  return StartWay<float>(*this, target, seconds, plan, &Object::SetTurn);
}

Tween Owner::TurnLocalTo(Object& target, float degrees, float seconds) {
  const auto plan = [&target, degrees] { return ShorterTurn(target.LocalTurn(), degrees); };
  return StartWay<float>(*this, target, seconds, plan, &Object::SetLocalTurn);
}

Tween Owner::TurnBy(Object& target, float degrees, float seconds) {
  // The end is worked out when the tween begins, so two of these in a row in a sequence add up.
  // Nothing is wrapped, so 720 makes two full turns.
  const auto plan = [&target, degrees] { return Way<float>{target.LocalTurn(), target.LocalTurn() + degrees}; };
  return StartWay<float>(*this, target, seconds, plan, &Object::SetLocalTurn);
}

Tween Owner::ColorTo(Visual& target, Color color, float seconds) {
  return StartTo(*this, target, color, seconds, &Visual::Tint, &Visual::SetTint);
}

Tween Owner::FadeTo(Visual& target, float alpha, float seconds) {
  return StartTo(*this, target, alpha, seconds, &Visual::Alpha, &Visual::SetAlpha);
}

Tween Owner::ZoomTo(Camera& target, float size, float seconds) {
  return StartTo(*this, target, size, seconds, &Camera::Size, &Camera::SetSize);
}

Tween Owner::VolumeTo(SoundSource& target, float volume, float seconds) {
  return StartTo(*this, target, volume, seconds, &SoundSource::Volume, &SoundSource::SetVolume);
}
