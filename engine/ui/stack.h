#pragma once

#include "engine/scene/component.h"
#include "engine/ui/align.h"

class UiRect;

BOOST_DEFINE_ENUM_CLASS(StackDirection, Row, Column)

// Lines up the children that are on and have a UiRect, in place of their anchors: left to right, or top to bottom.
// A child keeps a side of its size that is above 0; otherwise it fills the breadth, or shares the length that is left.
// Fields: `direction` (Row), `spacing`, `padding`, `align` (Center).
class Stack : public Component {
 public:
  void SetDirection(StackDirection direction) { _direction = direction; }
  void SetSpacing(float spacing) { _spacing = spacing; }
  void SetPadding(float padding) { _padding = padding; }
  void SetAlignment(Align align) { _align = align; }

  // Where a child lies, in this object's units.
  Rect SlotOf(const UiRect& child) const;

  void ListFields(Fields& fields) override;

 private:
  StackDirection _direction = StackDirection::Row;
  float _spacing = 0;
  float _padding = 0;
  Align _align = Align::Center;
};
