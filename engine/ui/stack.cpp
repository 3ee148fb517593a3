/*
 * Computes a child's slot afresh at each request, from the sizes of its siblings, and stores no
 * layout. One pass sums the lengths of the whole line and of the part before the child; the spare
 * length is then divided among the children that name none.
 */
#include "engine/ui/stack.h"

#include "engine/content/fields.h"
#include "engine/ui/interface.h"
#include "engine/ui/ui_rect.h"

namespace {

// The room that some children take: the lengths that they name, gaps included, and how many take a share instead.
struct Demand {
  float length = 0;
  int sharers = 0;

  void Add(float size, float spacing) {
    length += std::max(size, 0.f) + spacing;
    if (size <= 0) ++sharers;
  }
};

}  // namespace

Rect Stack::SlotOf(const UiRect& child) const {
  const int along = _direction == StackDirection::Row ? 0 : 1;
  const int across = 1 - along;

  Demand all;
  Demand before;
  for (int i = 0; i < Self().ChildCount(); ++i) {
    const Handle<UiRect> each = Self().Child(i).Find<UiRect>();
    if (!each) continue;
    const bool asked = &*each == &child;
    if (asked) before = all;
    // The child asked about counts even while it is off, so that it still gets a slot.
    if (asked || each->Self().IsOn()) all.Add(each->Size()[along], _spacing);
  }

  const Rect outer = Interface::AreaOf(Self());
  const Rect room{outer.min + _padding, outer.max - _padding};
  // Add counts a gap for every child, which is one too many. In a row of 300 with spacing 10 and
  // lengths 100, 0 and 0, the spare is 300 - 120 = 180, so each sharer gets 90.
  const float spare = room.Size()[along] - (all.length - _spacing);
  const float share = all.sharers > 0 ? std::max(spare, 0.f) / static_cast<float>(all.sharers) : 0;

  Vec2 size = child.Size();
  if (size[along] <= 0) size[along] = share;
  if (size[across] <= 0) size[across] = room.Size()[across];

  Vec2 block = size;
  block[along] = all.length - _spacing + share * static_cast<float>(all.sharers);
  Vec2 corner = room.min + (room.Size() - block) * ShareOf(_align);
  const float offset = before.length + share * static_cast<float>(before.sharers);
  corner[along] += _direction == StackDirection::Row ? offset : block.y - offset - size.y;
  return {corner, corner + size};
}

void Stack::ListFields(Fields& fields) {
  fields.Optional("direction", _direction);
  fields.Optional("spacing", _spacing);
  fields.Optional("padding", _padding);
  fields.Optional("align", _align);
}
