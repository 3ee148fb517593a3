#pragma once

#include "engine/base/enum.h"
#include "engine/base/math.h"

BOOST_DEFINE_ENUM_CLASS(Align, TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight)

// As shares of a rectangle, from its bottom left.
inline Vec2 ShareOf(Align align) {
  const int column = static_cast<int>(align) % 3;
  const int row = static_cast<int>(align) / 3;
  return Vec2(column, 2 - row) / 2.f;
}

// The point, or the part, of `whole` that lies at these shares of it.
inline Vec2 PointIn(const Rect& whole, Vec2 share) { return whole.min + whole.Size() * share; }
inline Rect PartOf(const Rect& whole, const Rect& shares) {
  return {PointIn(whole, shares.min), PointIn(whole, shares.max)};
}
