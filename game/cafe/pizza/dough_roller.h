#pragma once

#include "engine/base/event.h"
#include "engine/scene/component.h"

class Sprite;

namespace Fendrel::Controllers {

// The dough on the board, which grows with the way that the finger travels. Fields: `rollingPin`.
class DoughRoller : public Component {
 public:
  // It is large enough, and has switched itself off.
  Event<> RolledOut;

  // Appears in place of a ball; `ready` runs when it can be rolled.
  void Appear(const Action& ready);
  // One frame's move of the finger, in world units. Only a move up or down brings the pin.
  void RollDoughBySwipe(Vec2 move);
  // The dough keeps its size for the next touch.
  void LiftPin();

  void ListFields(Fields& fields) override;

 private:
  void MoveRollingPin();
  void FadePin(float alpha);

  Handle<Sprite> _rollingPin;

  Tween _pass;
  Tween _fade;
  // In this touch the pin has been shown; a pass has begun, and no other may yet.
  bool _showOne = false;
  bool _moveOne = false;
};

}  // namespace Fendrel::Controllers
