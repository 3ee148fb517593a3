/*
 * Ties a chair to its nearest start point, and reads from their names which way a guest looks.
 */
#include "game/beach/feeding/seat.h"

#include <algorithm>

#include "engine/base/text.h"
#include "game/core/customers/point_mark.h"

namespace {

// Any name without "left", in whatever case, counts as the right side.
bool IsOnTheLeft(const Object& point) { return Text::Contains(Text::Lower(point.Name()), "left"); }

}  // namespace

Seat::Seat(Object& chair, const std::vector<Handle<Object>>& startPoints) : _chair(chair) {
  PointMark::Employ(chair);
  // There must be at least one start point; on a tie the first wins.
  _startPoint = std::ranges::min(
      startPoints, {}, [&](Handle<Object> point) { return glm::distance(point->Position(), chair.Position()); });
}

bool Seat::IsFree(Handle<Object> chair) { return !PointMark::IsEmployed(*chair); }

void Seat::Release() { PointMark::Release(*_chair); }

bool Seat::FacesStartPoint() const { return IsOnTheLeft(*_chair) != IsOnTheLeft(*_startPoint); }
