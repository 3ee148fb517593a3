#pragma once

#include <vector>

#include "engine/touch/collider.h"
#include "game/beach/feeding/food.h"
#include "game/core/helpers/extensions.h"
#include "game/core/sound/audio_player.h"

// One tray, from when it leaves its pool until it goes back. The children of its child "Positions" are the slots.
template <NamedEnum T>
class Tray : public Owner {
 public:
  explicit Tray(Object& tray)
      : _trayTransform(tray),
        _trayStartPos(tray.Position()),
        _trayStartScale(tray.Scale()),
        _foodPosLeft(tray.Child("Positions").Children()) {}

  Object& Self() const { return *_trayTransform; }
  Vec2 StartPosition() const { return _trayStartPos; }
  // In the order in which they were added.
  const std::vector<Food<T>>& FoodContaining() const { return _foodContaining; }
  int Count() const { return static_cast<int>(_foodContaining.size()); }
  bool IsFull() const { return _foodPosLeft.empty(); }
  bool IsEmpty() const { return Count() == 0; }

  void SetTouchable(bool touchable) { Self().template Get<Collider>().SetEnabled(touchable); }

  // Gives up any move that is under way.
  void Halt() { _move.Kill(); }
  Tween SlideTo(Vec2 position, float seconds) {
    Halt();
    return _move = MoveTo(Self(), position, seconds);
  }

  // The higher up the screen, the further away and so the smaller it is.
  void UpdateScale() {
    const float rise = Self().Position().y - _trayStartPos.y;
    if (rise < kMaxDelta) Self().SetScale(_trayStartScale * (1 - rise / kDeltaScale));
  }

  // The food flies into the last free slot.
  void AddFood(T type, Object& food) {
    AudioPlayer::Instance().Play("Zvyk zaleta");
    const Vec2 scale = food.Scale();
    food.SetParent(Extensions::GetLastAndRemove(_foodPosLeft));
    const float seconds = glm::length(food.LocalPosition()) / kFoodSpeed;
    MoveLocalYTo(food, 0, seconds).Ease(Ease::InBack);
    MoveLocalXTo(food, 0, seconds).Ease(Ease::Linear);
    ScaleTo(food, scale * kScaleInSlot, seconds).Ease(Ease::Linear);
    _foodContaining.push_back({type, food});
  }

  // Puts the last food into a hand. The tray must not be empty.
  Food<T> GetFood(Object& hand) {
    const Food<T> food = Extensions::GetLastAndRemove(_foodContaining);
    Object& object = *food.ownTransform;
    _foodPosLeft.push_back(object.Parent());
    Tweens::KillOn(object);
    object.SetParentKeepingLocal(hand);
    object.SetLocalPosition({});
    object.SetScale(kScaleInHand);
    return food;
  }

 private:
  // In a slot's own units, as is the scale.
  static constexpr float kFoodSpeed = 45;
  static constexpr float kScaleInSlot = 4;
  static constexpr float kScaleInHand = 0.8f;
  // The rise that would shrink it to nothing, and the one from which it shrinks no further.
  static constexpr float kDeltaScale = 6;
  static constexpr float kMaxDelta = 4;

  Handle<Object> _trayTransform;
  Vec2 _trayStartPos;
  Vec2 _trayStartScale;
  std::vector<Handle<Object>> _foodPosLeft;
  std::vector<Food<T>> _foodContaining;
  Tween _move;
};
