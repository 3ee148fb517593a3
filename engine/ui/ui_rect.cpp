/*
 * Works out an object's rectangle from its parent's. Slot finds it in the parent's units, from
 * anchors, size and pivot or from an enabled Stack on the parent; Where then gives the pivot's
 * point in it, and Area restates it with the pivot as origin.
 */
#include "engine/ui/ui_rect.h"

#include "engine/content/fields.h"
#include "engine/ui/image.h"
#include "engine/ui/interface.h"
#include "engine/ui/stack.h"

void Parse(const Node& node, Object* from, UiRect::Shares& value) {
  // A list of two is a point and goes on below; any other length is read as a whole rectangle.
  if (node.kind == Node::Kind::List && node.items.size() != 2) return Parse(node, from, value.shares);
  if (node.text == "Fill") {
    value.shares = UiRect::kFill;
    return;
  }
  Vec2 point{};
  if (node.kind == Node::Kind::List) {
    Parse(node, from, point);
  } else {
    Align align{};
    Parse(node, from, align);
    point = ShareOf(align);
  }
  value.shares = {point, point};
}

Vec2 UiRect::Size() const {
  if (_size) return *_size;
  const Handle<Image> image = Anchors().Size() == Vec2() ? Self().Find<Image>() : nullptr;
  return image && image->Shown() ? image->Shown()->Bounds().Size() * kUiUnitsPerWorldUnit : Vec2();
}

Rect UiRect::Slot() const {
  const Handle<Object> parent = Self().Parent();
  const Handle<Stack> stack = parent ? parent->Find<Stack>() : nullptr;
  if (stack && stack->IsEnabled()) return stack->SlotOf(*this);
  const Rect span = parent ? PartOf(Interface::AreaOf(*parent), Anchors()) : Rect();
  const Vec2 size = Size();
  // With a point anchor at 100, a size of 40 and a pivot of 0.25, it runs from 90 to 130.
  return {span.min - size * Pivot(), span.max + size * (1.f - Pivot())};
}

Mount::Place UiRect::Where() const { return {.point = PointIn(Slot(), Pivot())}; }

Rect UiRect::Area() const {
  const Vec2 size = glm::max(Slot().Size(), 0.f);
  return {-size * Pivot(), size * (1.f - Pivot())};
}

void UiRect::MovePivot(Vec2 share) {
  const Vec2 before = Self().ToParent() * Area().min;
  SetPivot(share);
  // The corner is measured in the parent before and after the change, and the difference is made
  // up by the position.
  Self().SetLocalPosition(Self().LocalPosition() + before - Self().ToParent() * Area().min);
}

void UiRect::ListFields(Fields& fields) {
  fields.Optional("anchor", _anchors);
  fields.Optional("pivot", _pivot);
  fields.Optional("size", _size);
}
