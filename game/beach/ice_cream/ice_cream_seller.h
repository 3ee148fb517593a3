#pragma once

#include "engine/scene/component.h"

// Walks from machine to machine behind the bar. It is drawn facing right, and its object's animator has the flags
// "move" and "work" and the trigger "idle".
class IceCreamSeller : public Component {
 public:
  enum class Facing { Left, Right };

  // Gives up any earlier walk. Returns the seconds after which it has arrived and turned.
  float MoveSellerToPoint(float x, Facing onArrival);
  void SetWorking(bool working);

 private:
  void Face(Facing side);

  Tween _walk;
};
