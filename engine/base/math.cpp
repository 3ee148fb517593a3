/*
 * Helpers for angles, points, rectangles and matrices, where a matrix is two axes and an origin.
 */
#include "engine/base/math.h"

#include <cmath>
#include <limits>

// Subtracts the nearest whole number of turns, so 270 becomes -90.
float WrapDegrees(float degrees) { return std::remainder(degrees, 360.f); }

Vec2 StepTowards(Vec2 from, Vec2 to, float step) {
  const float distance = glm::distance(from, to);
  // The test for 0 prevents a division by zero when the step is negative.
  return distance <= step || distance == 0 ? to : from + (to - from) * (step / distance);
}

int ToInt(float value) {
  using Limits = std::numeric_limits<int>;
  if (std::isnan(value)) return 0;
  // As a float the largest int rounds up to 2^31, which a cast could not hold, so equality counts
  // as out of range.
  if (value >= static_cast<float>(Limits::max())) return Limits::max();
  if (value <= static_cast<float>(Limits::min())) return Limits::min();
  return static_cast<int>(value);
}

bool Rect::Contains(Vec2 point) const {
  return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y;
}

bool Rect::Overlaps(const Rect& other) const {
  // Rectangles that only touch overlap too.
  return other.max.x >= min.x && other.min.x <= max.x && other.max.y >= min.y && other.min.y <= max.y;
}

Matrix Matrix::Of(Vec2 position, float degrees, Vec2 scale) {
  if (degrees == 0) return {{scale.x, 0}, {0, scale.y}, position};
  const float cos = std::cos(ToRadians(degrees));
  const float sin = std::sin(ToRadians(degrees));
  return {Vec2(cos, sin) * scale.x, Vec2(-sin, cos) * scale.y, position};
}

Rect Matrix::operator*(const Rect& rect) const {
  const Vec2 size = rect.Size();
  // Absolute values add up both axes' extents: a 4 by 2 rectangle turned by 90 degrees becomes 2
  // by 4.
  return Rect::Around(*this * rect.Center(), glm::abs(x * size.x) + glm::abs(y * size.y));
}

Matrix Matrix::Inverse() const {
  const float determinant = Determinant();
  if (!std::isnormal(determinant)) return {.origin = -origin};
  Matrix inverse{Vec2(y.y, -x.y) / determinant, Vec2(-y.x, x.x) / determinant};
  // Needs the inverted axes, so it follows them.
  inverse.origin = -inverse.Direction(origin);
  return inverse;
}
