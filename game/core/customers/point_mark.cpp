/*
 * Appends a mark to the point's name to take it and cuts it off to free it.
 */
#include "game/core/customers/point_mark.h"

#include <stdexcept>

#include "engine/base/text.h"
#include "engine/scene/object.h"

namespace {

constexpr char kMark[] = "_employed";

}  // namespace

bool PointMark::IsEmployed(const Object& point) { return Text::Contains(point.Name(), kMark); }

void PointMark::Employ(Object& point) {
  if (IsEmployed(point)) throw std::logic_error("Point already employed");
  point.SetName(point.Name() + kMark);
}

// "Final_point_employed" becomes "Final_point"; an unmarked name is kept whole, as find then gives
// npos.
void PointMark::Release(Object& point) { point.SetName(point.Name().substr(0, point.Name().find(kMark))); }
