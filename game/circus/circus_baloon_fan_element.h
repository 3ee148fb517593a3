#pragma once

#include "engine/base/enum.h"
#include "engine/scene/component.h"

// A toy in the scenery that answers a tap: it flies away, wobbles, or plays its animator's state "fanAnim".
// Fields: `action` (ACTION_BLOW); `blowingTime` (2), `flyingOutTime` (10) and `shakingTime` (10), in seconds.
class CircusBaloonFanElement : public Component {
 public:
  enum class Action { ACTION_BLOW, ACTION_SHAKE, ACTION_ANIMATION };
  BOOST_DESCRIBE_NESTED_ENUM(Action, ACTION_BLOW, ACTION_SHAKE, ACTION_ANIMATION)

  void ListFields(Fields& fields) override;

 private:
  void OnPress() override;
  void OnUpdate() override;

  void BlowOut();
  void Shake();
  void Animate();

  Action _action = Action::ACTION_BLOW;
  float _blowingTime = 2;
  float _flyingOutTime = 10;
  float _shakingTime = 10;

  bool _flyingAway = false;
  Tween _shakerTween;
};
