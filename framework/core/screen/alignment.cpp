/*
 * Turns an alignment for each axis and an offset into a world position, and back again. Both
 * directions share Origin and Unit, so a change to either helper keeps them inverse to each other.
 * The component applies the result once, to the rectangle that the virtual View returns.
 */
#include "framework/core/screen/alignment.h"

#include "engine/content/fields.h"
#include "framework/core/screen/get_screen.h"

namespace Mirel {
namespace {

using H = Alignment::hAlignment;
using V = Alignment::vAlignment;

// Where offsets count from.
Vec2 Origin(const Rect& view, H horizontal, V vertical) {
  // The centre stands for center, centerRelative and none; the edges replace it one axis at a
  // time.
  Vec2 origin = view.Center();
  if (horizontal == H::left) origin.x = view.min.x;
  if (horizontal == H::right) origin.x = view.max.x;
  if (vertical == V::bottom) origin.y = view.min.y;
  if (vertical == V::top) origin.y = view.max.y;
  return origin;
}

// How far an offset of 1 reaches.
Vec2 Unit(const Rect& view, H horizontal, V vertical) {
  const Vec2 half = glm::abs(view.Size()) / 2.f;
  // In a view from x = -4 to 12, half.x is 8, so a centerRelative offset of 0.25 lands 2 to the
  // right of the centre, at x = 6.
  return {horizontal == H::centerRelative ? half.x : 1, vertical == V::centerRelative ? half.y : 1};
}

}  // namespace

Vec2 Alignment::CalculatePosition(Vec2 current, const Rect& view, H horizontal, V vertical, Vec2 offset) {
  const Vec2 placed = Origin(view, horizontal, vertical) + Unit(view, horizontal, vertical) * offset;
  return {horizontal == H::none ? current.x : placed.x, vertical == V::none ? current.y : placed.y};
}

Vec2 Alignment::CalculateOffsetForPosition(Vec2 position, const Rect& view, H horizontal, V vertical) {
  const Vec2 distance = position - Origin(view, horizontal, vertical);
  const Vec2 unit = Unit(view, horizontal, vertical);
  // A view without extent has a unit of 0 under centerRelative; the offset is then 0 instead of a
  // division by zero.
  return {horizontal == H::none || unit.x == 0 ? 0 : distance.x / unit.x,
          vertical == V::none || unit.y == 0 ? 0 : distance.y / unit.y};
}

void Alignment::SetAlignment() {
  // `relative` overrides both alignments for this call and leaves the stored ones as they are.
  const H horizontal = _relative ? H::centerRelative : _hAlign;
  const V vertical = _relative ? V::centerRelative : _vAlign;
  const Rect view = View(*GetScreen::FindCamera());
  Self().SetPosition(CalculatePosition(Self().Position(), view, horizontal, vertical, _offset));
}

void Alignment::GetRelativePosition() {
  _hAlign = H::centerRelative;
  _vAlign = V::centerRelative;
  // Uses the same View as SetAlignment, so a subclass with another rectangle also gets offsets
  // that fit it.
  _offset = CalculateOffsetForPosition(Self().Position(), View(*GetScreen::FindCamera()), _hAlign, _vAlign);
}

void Alignment::ListFields(Fields& fields) {
  fields.Optional("awakeApply", _awakeApply);
  fields.Optional("relative", _relative);
  fields.Optional("vAlign", _vAlign);
  fields.Optional("hAlign", _hAlign);
  fields.Optional("xOffset", _offset.x);
  fields.Optional("yOffset", _offset.y);
}

Rect Alignment::View(const Camera& camera) const { return camera.View(); }

void Alignment::OnCreate() {
  if (_awakeApply) SetAlignment();
}

void Alignment::OnStart() {
  if (!_awakeApply) SetAlignment();
}

}  // namespace Mirel
