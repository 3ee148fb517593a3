/*
 * Follows one press from the frame it begins to its end. Deliver begins it on the element under
 * the pointer, holds it in each later frame, and ends it when the pointer lifts or the element
 * stops responding. A slide can pass it on to a scroll view. A press is under way just while
 * `_held` is set.
 */
#include "engine/ui/press_tracker.h"

#include <utility>

#include "engine/draw/display.h"
#include "engine/scene/object.h"
#include "engine/touch/input.h"
#include "engine/ui/interface.h"
#include "engine/ui/scroll_view.h"

namespace {

// As a share of the screen's height: a shorter slide is still a tap.
constexpr float kDragStart = 0.03f;

bool Responds(const Pressable& target) { return target.IsRunning() && target.IsInteractable(); }

}  // namespace

bool PressTracker::Deliver() {
  if (Pointer::Pressed()) {
    _pressedAt = Pointer::Position();
    const Handle<Pressable> hit = Interface::At(_pressedAt);
    if (hit && Responds(*hit)) Begin(*hit);
    // An element that doesn't respond still takes the press, though none begins.
    return bool(hit);
  }
  if (!_held) return false;
  if (!Responds(*_held) || !Pointer::IsDown()) {
    End(Responds(*_held));
  } else {
    HandOverToScrollView();
    Hold(false);
  }
  return false;
}

void PressTracker::Begin(Pressable& target) {
  _held = target;
  target._pressed = true;
  target.Pressed.Raise();
  Hold(true);
}

void PressTracker::Hold(bool first) {
  const Vec2 point = Interface::ToScreen(*_held).Inverse() * Pointer::Position();
  Guarded(*_held, [&] { _held->OnHold(point, first); });
}

void PressTracker::End(bool mayClick) {
  // Emptied before the handlers run, so they find no press under way.
  Pressable& target = *std::exchange(_held, nullptr);
  // Asked while `_pressed` is still set.
  const bool clicked = mayClick && target.IsHeld();
  target._pressed = false;
  target.Released.Raise();
  if (clicked) Guarded(target, [&] { target.Click(); });
}

void PressTracker::HandOverToScrollView() {
  const Vec2 slide = Pointer::Position() - _pressedAt;
  // On a screen 1080 pixels high, a slide counts from 32.4 pixels.
  if (_held->KeepsDrags() || glm::length(slide) < kDragStart * Display::Size().y) return;
  const Handle<ScrollView> view = _held->Self().FindAbove<ScrollView>();
  if (!view || !Responds(*view) || !view->ScrollsAlong(slide)) return;
  // The first element is released without a click.
  End(false);
  Begin(*view);
}
