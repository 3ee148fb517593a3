/*
 * Tells whether two areas, each a polygon widened by a radius, overlap. Bounds rules out distant
 * pairs cheaply, Encloses finds one polygon within the other, and the distances between edges
 * settle the rest. A single corner makes an edge of no length, so circles and points take the same
 * path.
 */
#include "engine/touch/area.h"

#include <algorithm>

namespace {

struct Edge {
  Vec2 from;
  Vec2 to;
};

Edge EdgeOf(const std::vector<Vec2>& corners, std::size_t index) {
  return {corners[index], corners[(index + 1) % corners.size()]};
}

// Above 0 when the point lies left of the edge: from (0, 0) to (2, 0), the point (1, 1) gives 2.
float Side(const Edge& edge, Vec2 point) {
  const Vec2 along = edge.to - edge.from;
  const Vec2 out = point - edge.from;
  return along.x * out.y - along.y * out.x;
}

float Distance(const Edge& edge, Vec2 point) {
  const Vec2 along = edge.to - edge.from;
  const float length = glm::dot(along, along);
  // `length` is squared, so this is the share of the way along. From (0, 0) to (4, 0), the point
  // (7, 4) gives 28 / 16, clamped to 1, and a distance of 5.
  const float share = length > 0 ? std::clamp(glm::dot(point - edge.from, along) / length, 0.f, 1.f) : 0;
  return glm::distance(point, edge.from + along * share);
}

float Distance(const Edge& a, const Edge& b) {
  const bool cross = Side(a, b.from) * Side(a, b.to) < 0 && Side(b, a.from) * Side(b, a.to) < 0;
  // Edges that do not cross are nearest at an end of one of them.
  return cross ? 0 : std::min({Distance(a, b.from), Distance(a, b.to), Distance(b, a.from), Distance(b, a.to)});
}

// A point is inside if a ray from it crosses the outline an odd number of times.
bool Encloses(const std::vector<Vec2>& corners, Vec2 point) {
  bool inside = false;
  for (std::size_t i = 0; i < corners.size(); ++i) {
    const Edge edge = EdgeOf(corners, i);
    const bool spans = (edge.from.y > point.y) != (edge.to.y > point.y);
    // The ray runs towards greater x.
    if (spans && (Side(edge, point) > 0) == (edge.to.y > edge.from.y)) inside = !inside;
  }
  return inside;
}

}  // namespace

TouchArea TouchArea::Of(const Rect& box) {
  return {{box.min, {box.max.x, box.min.y}, box.max, {box.min.x, box.max.y}}};
}

Rect TouchArea::Bounds() const {
  // Throws without a corner, before Overlaps reads the first ones.
  Rect bounds{corners.at(0), corners.at(0)};
  for (const Vec2 corner : corners) bounds = bounds.Including(corner);
  return {bounds.min - radius, bounds.max + radius};
}

bool TouchArea::Overlaps(const TouchArea& other) const {
  if (!Bounds().Overlaps(other.Bounds())) return false;
  // One corner will do: if a polygon is partly inside the other, their edges meet.
  if (Encloses(corners, other.corners[0]) || Encloses(other.corners, corners[0])) return true;
  for (std::size_t i = 0; i < corners.size(); ++i) {
    for (std::size_t k = 0; k < other.corners.size(); ++k) {
      if (Distance(EdgeOf(corners, i), EdgeOf(other.corners, k)) <= radius + other.radius) return true;
    }
  }
  return false;
}
