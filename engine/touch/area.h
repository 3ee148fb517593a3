#pragma once

#include <vector>

#include "engine/base/math.h"

// Everything within `radius` of a polygon. With a single corner it is a circle, or a point.
struct TouchArea {
  static TouchArea Of(const Rect& box);

  Rect Bounds() const;
  bool Overlaps(const TouchArea& other) const;

  std::vector<Vec2> corners;
  float radius = 0;
};
