#pragma once

#include <vector>

#include "engine/base/math.h"

// A way through points, measured so that it can be walked at an even pace.
class Path {
 public:
  Path() = default;
  // A curved one is a Catmull-Rom spline.
  Path(Vec2 start, const std::vector<Vec2>& points, bool curved);

  float Length() const { return _distances.back(); }
  // From its start to its end.
  Vec2 Shift() const { return _corners.back() - _corners.front(); }
  // Exactly the start at 0 and the last point at 1, and never beyond them.
  Vec2 At(float share) const;
  // How many of the points lie at or before that share.
  int PointsReached(float share) const;

 private:
  void LineTo(Vec2 corner);

  std::vector<Vec2> _corners{Vec2()};
  // From the start to each corner, and to each of the given points.
  std::vector<float> _distances{0};
  std::vector<float> _pointDistances;
};
