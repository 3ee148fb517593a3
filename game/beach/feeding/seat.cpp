#include "game/beach/feeding/seat.h"

#include <algorithm>
#include <stdexcept>

#include "engine/base/text.h"

namespace {

constexpr char kTakenMark[] = "_employed";

bool IsOnTheLeft(const Object& point) { return Text::Contains(Text::Lower(point.Name()), "left"); }

}  // namespace

Seat::Seat(Object& chair, const std::vector<Handle<Object>>& startPoints) : _chair(chair) {
  if (!IsFree(chair)) throw std::logic_error("Point already employed");
  _startPoint = std::ranges::min(
      startPoints, {}, [&](Handle<Object> point) { return glm::distance(point->Position(), chair.Position()); });
  chair.SetName(chair.Name() + kTakenMark);
}

bool Seat::IsFree(Handle<Object> chair) { return !Text::Contains(chair->Name(), kTakenMark); }

void Seat::Release() { _chair->SetName(_chair->Name().substr(0, _chair->Name().find(kTakenMark))); }

bool Seat::FacesStartPoint() const { return IsOnTheLeft(*_chair) != IsOnTheLeft(*_startPoint); }
