/*
 * Moves a content object within a view by drag, fling or bar. These moves end in ScrollTo, which
 * works in shares of the overhang and clamps them to keep the content at the view's edges. OnHold
 * moves the content during a press and tracks a velocity; OnLateUpdate carries that on in frames
 * without a hold, then brings the bar in line.
 */
#include "engine/ui/scroll_view.h"

#include <cmath>
#include <utility>

#include "engine/content/fields.h"
#include "engine/touch/input.h"
#include "engine/ui/interface.h"
#include "engine/ui/slider.h"

namespace {

// The share of a fling's speed that is left after a second, and the speed, in units a second, at which it rests.
constexpr float kGlide = 0.02f;
constexpr float kRestingSpeed = 5;

}  // namespace

void ScrollView::SetContent(Object& content) { _content = content; }

bool ScrollView::ScrollsAlong(Vec2 direction) const {
  return Overhang()[std::abs(direction.x) > std::abs(direction.y) ? 0 : 1] > 0;
}

void ScrollView::SetBar(Slider& bar) {
  _bar = bar;
  bar.Changed.Add(*this, [this](float share) { ScrollTo(Vec2(share)); });
}

Rect ScrollView::ContentArea() const { return _content->ToParent() * Interface::AreaOf(*_content); }

Vec2 ScrollView::Overhang() const {
  if (!_content) return {};
  return glm::max(ContentArea().Size() - Interface::AreaOf(Self()).Size(), 0.f) * Vec2(_horizontal, _vertical);
}

Vec2 ScrollView::Share() const {
  const Vec2 overhang = Overhang();
  Vec2 share{};
  for (const int axis : {0, 1}) {
    if (overhang[axis] > 0) share[axis] = (Interface::AreaOf(Self()).min - ContentArea().min)[axis] / overhang[axis];
  }
  return share;
}

void ScrollView::ScrollTo(Vec2 share) {
  if (!_content) return;
  // From share 0.25 to 0.75 with an overhang of 200, the content moves by -100. An axis without
  // overhang stays put, since its factor is 0.
  _content->SetLocalPosition(_content->LocalPosition() + (Share() - glm::clamp(share, 0.f, 1.f)) * Overhang());
}

void ScrollView::ScrollBy(Vec2 step) {
  const Vec2 overhang = Overhang();
  Vec2 share = Share();
  for (const int axis : {0, 1}) {
    if (overhang[axis] > 0) share[axis] -= step[axis] / overhang[axis];
  }
  ScrollTo(share);
}

void ScrollView::OnCreate() {
  if (_bar) SetBar(*_bar);
}

void ScrollView::OnHold(Vec2 point, bool first) {
  const Vec2 step = first ? Vec2() : point - _lastPoint;
  const float seconds = Frame::Delta(Clock::Real);
  _lastPoint = point;
  _dragged = true;
  // Averaging with the last velocity evens out jerky frames. A frame time of 0 must not reach the
  // division.
  _velocity = first || seconds <= 0 ? Vec2() : glm::mix(_velocity, step / seconds, 0.5f);
  ScrollBy(step);
}

void ScrollView::OnLateUpdate() {
  if (!std::exchange(_dragged, false) && glm::length(_velocity) > kRestingSpeed) {
    const float seconds = Frame::Delta(Clock::Real);
    ScrollBy(_velocity * seconds);
    // The power makes the slowdown independent of the frame rate: two frames of half a second
    // leave 0.02 of the speed, as one of a second does.
    _velocity = Pointer::Pressed() ? Vec2() : _velocity * std::pow(kGlide, seconds);
  }
  if (_bar) RefreshBar();
}

void ScrollView::RefreshBar() {
  const int axis = _vertical ? 1 : 0;
  _bar->Self().SetOn(Overhang()[axis] > 0);
  // Raising Changed here would call ScrollTo again through the listener that SetBar added.
  _bar->SetValueQuietly(Share()[axis]);
}

void ScrollView::ListFields(Fields& fields) {
  Pressable::ListFields(fields);
  fields.Optional("content", _content);
  fields.Optional("horizontal", _horizontal);
  fields.Optional("vertical", _vertical);
  fields.Optional("bar", _bar);
}
