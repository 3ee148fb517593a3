#include "engine/ui/pressable.h"

#include "engine/content/fields.h"
#include "engine/draw/display.h"
#include "engine/touch/input.h"
#include "engine/ui/interface.h"

namespace {

// A small child's finger slides as it lifts. This is how far off it may end, as a share of the screen's height.
constexpr float kSlack = 0.08f;

Rect Grown(const Rect& rect, float margin) { return {rect.min - margin, rect.max + margin}; }

}  // namespace

Pressable& Pressable::Of(Object& object) {
  const Handle<Pressable> own = object.Find<Pressable>();
  return own ? *own : object.Add<Pressable>();
}

bool Pressable::IsHeld() const {
  return _pressed && Grown(ScreenArea(), kSlack * Display::Size().y).Contains(Pointer::Position());
}

Rect Pressable::TouchedArea() const { return Grown(Interface::AreaOf(Self()), _reach); }

Rect Pressable::ScreenArea() const { return Interface::ToScreen(Self()) * TouchedArea(); }

bool Pressable::Contains(Vec2 screenPoint) const {
  const Matrix toScreen = Interface::ToScreen(Self());
  return toScreen.Determinant() != 0 && TouchedArea().Contains(toScreen.Inverse() * screenPoint);
}

void Pressable::ListFields(Fields& fields) {
  fields.Optional("interactable", _interactable);
  fields.Optional("reach", _reach);
}
