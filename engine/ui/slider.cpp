/*
 * Keeps a value within a range and shows it through the anchors of two optional parts. Holds and
 * SetRange go through SetValue, which lets SetValueQuietly clamp and place the parts, then raises
 * Changed only if the clamped value differs.
 */
#include "engine/ui/slider.h"

#include <algorithm>

#include "engine/content/fields.h"
#include "engine/ui/interface.h"
#include "engine/ui/ui_rect.h"

void Slider::SetValue(float value) {
  const float before = _value;
  SetValueQuietly(value);
  if (_value != before) Changed.Raise(_value);
}

void Slider::SetValueQuietly(float value) {
  _value = value > _min ? std::min(value, _max) : _min;
  PlaceParts();
}

void Slider::SetRange(float min, float max) {
  _min = min;
  _max = std::max(min, max);
  SetValue(_value);
}

void Slider::SetVertical(bool vertical) {
  _vertical = vertical;
  PlaceParts();
}

void Slider::SetParts(Handle<UiRect> fill, Handle<UiRect> handle) {
  _fill = fill;
  _handle = handle;
  PlaceParts();
}

void Slider::OnHold(Vec2 point, bool) {
  const Rect area = Interface::AreaOf(Self());
  const int axis = _vertical ? 1 : 0;
  // With a range of 0 to 10 and a width of 200, a point 50 from the left gives 2.5. Points outside
  // the rectangle are clamped by SetValue.
  if (area.Size()[axis] > 0) SetValue(glm::mix(_min, _max, (point - area.min)[axis] / area.Size()[axis]));
}

void Slider::PlaceParts() {
  const int axis = _vertical ? 1 : 0;
  // An empty range gives share 0 instead of a division by 0.
  const float share = _max > _min ? (_value - _min) / (_max - _min) : 0;
  const auto span = [axis, share](UiRect& part, float from) {
    Rect anchors = part.Anchors();
    anchors.min[axis] = from;
    anchors.max[axis] = share;
    part.SetAnchors(anchors);
  };
  if (_fill) span(*_fill, 0);
  if (_handle) span(*_handle, share);
}

void Slider::ListFields(Fields& fields) {
  Pressable::ListFields(fields);
  fields.Optional("min", _min);
  fields.Optional("max", _max);
  fields.Optional("value", _value);
  fields.Optional("vertical", _vertical);
  fields.Optional("fill", _fill);
  fields.Optional("handle", _handle);
  fields.Check(_min <= _max, "a slider's min must not be above its max");
}
