#pragma once

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>

using Vec2 = glm::vec2;

inline constexpr float kPi = 3.14159265f;

constexpr float ToRadians(float degrees) { return degrees * kPi / 180; }
constexpr float ToDegrees(float radians) { return radians * 180 / kPi; }

// The same direction as an angle from -180 to 180.
float WrapDegrees(float degrees);

// `from`, moved by at most `step` towards `to`.
Vec2 StepTowards(Vec2 from, Vec2 to, float step);

// Truncates like a cast, but NaN gives 0 and a value out of range the nearest limit.
int ToInt(float value);

// An upright rectangle; `min` is its bottom left corner.
struct Rect {
  Vec2 min{};
  Vec2 max{};

  static Rect Around(Vec2 center, Vec2 size) { return {center - size / 2.f, center + size / 2.f}; }

  Vec2 Size() const { return max - min; }
  Vec2 Center() const { return (min + max) / 2.f; }
  bool Contains(Vec2 point) const;
  bool Overlaps(const Rect& other) const;
  // The smallest rectangle that also holds `point`.
  Rect Including(Vec2 point) const { return {glm::min(min, point), glm::max(max, point)}; }

  bool operator==(const Rect&) const = default;
};

// A change of coordinates: where the two axes and the origin end up.
struct Matrix {
  Vec2 x{1, 0};
  Vec2 y{0, 1};
  Vec2 origin{};

  // Scales, then turns anticlockwise, then moves.
  static Matrix Of(Vec2 position, float degrees, Vec2 scale);

  Vec2 operator*(Vec2 point) const { return origin + Direction(point); }
  Matrix operator*(const Matrix& inner) const { return {Direction(inner.x), Direction(inner.y), *this * inner.origin}; }
  // The smallest upright rectangle around the changed one.
  Rect operator*(const Rect& rect) const;

  Vec2 Direction(Vec2 vector) const { return x * vector.x + y * vector.y; }
  float Determinant() const { return x.x * y.y - x.y * y.x; }
  // The way back. A matrix that flattens the plane has none, and only its move is undone.
  Matrix Inverse() const;
};
