/*
 * Turns a start and a list of points into straight lines with the distance from the start noted at
 * each corner. The constructor adds corners through LineTo, which keeps corners and distances in
 * step, and At and PointsReached then search those distances.
 */
#include "engine/tween/path.h"

#include <algorithm>

namespace {

constexpr int kLinesPerCurve = 24;

Vec2 Spline(Vec2 before, Vec2 from, Vec2 to, Vec2 after, float t) {
  const Vec2 square = 2.f * before - 5.f * from + 4.f * to - after;
  const Vec2 cube = 3.f * (from - to) + after - before;
  return from + 0.5f * t * (to - before + t * (square + t * cube));
}

}  // namespace

Path::Path(Vec2 start, const std::vector<Vec2>& points, bool curved) : _corners{start} {
  std::vector<Vec2> stops{start};
  stops.insert(stops.end(), points.begin(), points.end());
  // A curve from a point to itself would be a loop.
  constexpr float kSamePlace = 1e-4f;
  for (std::size_t to = 1; to < stops.size(); ++to) {
    const Vec2 from = stops[to - 1];
    if (curved && glm::distance(from, stops[to]) > kSamePlace) {
      // At either end of the path the missing neighbor is replaced by the end stop itself.
      const Vec2 before = stops[to < 2 ? 0 : to - 2];
      const Vec2 after = stops[std::min(to + 1, stops.size() - 1)];
      for (int line = 1; line < kLinesPerCurve; ++line) {
        LineTo(Spline(before, from, stops[to], after, static_cast<float>(line) / kLinesPerCurve));
      }
    }
    LineTo(stops[to]);
    // Repeated points are noted too, so that the count stays in step with the given points.
    _pointDistances.push_back(Length());
  }
}

void Path::LineTo(Vec2 corner) {
  _distances.push_back(Length() + glm::distance(_corners.back(), corner));
  _corners.push_back(corner);
}

Vec2 Path::At(float share) const {
  const float distance = std::max(share, 0.f) * Length();
  // This also catches a path of no length. Below it the search finds a corner strictly beyond the
  // distance, so the division is never by zero.
  if (!(distance < Length())) return _corners.back();
  const auto to = std::ranges::upper_bound(_distances, distance) - _distances.begin();
  const float along = (distance - _distances[to - 1]) / (_distances[to] - _distances[to - 1]);
  return glm::mix(_corners[to - 1], _corners[to], along);
}

int Path::PointsReached(float share) const {
  return static_cast<int>(std::ranges::upper_bound(_pointDistances, share * Length()) - _pointDistances.begin());
}
