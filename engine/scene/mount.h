#pragma once

#include "engine/base/math.h"

// A component that holds its object at a place in the parent. It is asked whenever the object's pose is, so the pose is
// never out of date and costs nothing while nobody looks. An object has at most one: the first.
class Mount {
 public:
  struct Place {
    // The point of the parent that the local position is counted from.
    Vec2 point{};
    // Multiplies the object's scale.
    Vec2 scale{1, 1};
  };

  virtual Place Where() const = 0;
  // The room that the object offers to its graphics and children, in its own units.
  virtual Rect Area() const = 0;

 protected:
  ~Mount() = default;
};
