/*
 * Draws a canvas's tree and finds the pressable at a screen point, by two walks that run in
 * opposite orders. DrawTree draws an object, then its children from first to last, and hands tint,
 * matrix and clip down by value. FrontmostIn asks the children from last to first and then the
 * object, so what was drawn last is found first. Both pass over a child that has a canvas of its
 * own.
 */
#include "engine/ui/canvas.h"

#include <limits>

#include "engine/content/fields.h"
#include "engine/draw/camera.h"
#include "engine/draw/display.h"
#include "engine/draw/painter.h"
#include "engine/ui/graphic.h"
#include "engine/ui/interface.h"
#include "engine/ui/mask.h"
#include "engine/ui/opacity.h"
#include "engine/ui/pressable.h"

namespace {

// A component that is missing and one that is not running both give null, so callers test for one
// case.
template <class T>
Handle<T> Running(const Object& object) {
  const Handle<T> found = object.Find<T>();
  return found && found->IsRunning() ? found : nullptr;
}

// A canvas inside another takes its own place in the drawing order.
bool BelongsToParentsCanvas(const Object& child) { return child.IsActive() && !child.Find<Canvas>(); }

// The shift keeps the centre in place: with a centre at x = 50 and a scale of 0.92, 50 * 0.92 + 4
// is 50 again.
Matrix Shrunk(const Rect& area, float scale) { return Matrix::Of(area.Center() * (1 - scale), 0, Vec2(scale)); }

// Both corners are clamped, so a rectangle wholly outside the limit becomes an empty one on its
// edge, not an inverted one.
Rect Within(const Rect& rect, const std::optional<Rect>& limit) {
  if (!limit) return rect;
  return {glm::clamp(rect.min, limit->min, limit->max), glm::clamp(rect.max, limit->min, limit->max)};
}

void DrawTree(Painter& painter, const Object& object, Graphic::Placement placement, std::optional<Rect> outerClip) {
  if (const auto group = Running<Opacity>(object)) placement.tint = placement.tint * group->Tint();
  // Tints and matrices multiply on the way down, so nothing below could show either.
  if (placement.tint.a <= 0 || placement.toScreen.Determinant() == 0) return;
  // An object without a mount keeps the area of the nearest one above.
  if (const Mount* mount = object.Mounting()) placement.area = mount->Area();
  if (const auto pressable = Running<Pressable>(object)) {
    placement.toScreen = placement.toScreen * Shrunk(placement.area, pressable->Squeeze());
  }

  std::optional<Rect> clip = outerClip;
  // Cut to the outer clip, so an inner mask can't show more than the mask around it.
  if (Running<Mask>(object)) clip = Within(placement.toScreen * placement.area, outerClip);
  if (clip != outerClip) painter.Clip(clip);

  for (const Handle<Component>& component : object.Components()) {
    auto* graphic = dynamic_cast<Graphic*>(&*component);
    if (graphic && graphic->IsRunning()) Guarded(*graphic, [&] { graphic->Draw(painter, placement); });
  }
  for (const Handle<Object>& child : object.Children()) {
    if (!BelongsToParentsCanvas(*child)) continue;
    Graphic::Placement inner = placement;
    inner.toScreen = placement.toScreen * child->ToParent();
    DrawTree(painter, *child, inner, clip);
  }

  // The siblings that are drawn next need the outer clip again.
  if (clip != outerClip) painter.Clip(outerClip);
}

Handle<Pressable> FrontmostIn(const Object& object, Vec2 point) {
  if (const auto group = Running<Opacity>(object); group && !group->TakesTouches()) return {};
  if (Running<Mask>(object) && !(Interface::ToScreen(object) * Interface::AreaOf(object)).Contains(point)) return {};
  for (int i = object.ChildCount() - 1; i >= 0; --i) {
    if (!BelongsToParentsCanvas(object.Child(i))) continue;
    if (const Handle<Pressable> found = FrontmostIn(object.Child(i), point)) return found;
  }
  const auto own = Running<Pressable>(object);
  return own && own->Contains(point) ? own : nullptr;
}

}  // namespace

// A screen of 2400 by 1080 and a reference of 1920 by 1080 give ratios of 1.25 and 1. Expand takes
// 1, and the area becomes 2400 by 1080 units.
float Canvas::PixelsPerUnit() const {
  const Vec2 ratio = Display::Size() / _reference;
  if (_fit == CanvasFit::Width) return ratio.x;
  if (_fit == CanvasFit::Height) return ratio.y;
  return std::min(ratio.x, ratio.y);
}

Matrix Canvas::WorldToScreen() const {
  const Handle<Camera> camera = _space == CanvasSpace::Overlay ? nullptr : Camera::FindMain();
  return camera ? camera->WorldToScreen() : Matrix();
}

Mount::Place Canvas::Where() const {
  if (_space == CanvasSpace::World) return {.scale = Vec2(1 / kUiUnitsPerWorldUnit)};
  const Handle<Object> parent = Self().Parent();
  // The place is relative to the parent, so the parent's matrix is undone along with the camera's.
  const Matrix fromScreen = (parent ? WorldToScreen() * parent->ToWorld() : WorldToScreen()).Inverse();
  return {fromScreen * (Display::Size() / 2.f), Vec2(fromScreen.x.x, fromScreen.y.y) * PixelsPerUnit()};
}

Rect Canvas::Area() const {
  return Rect::Around({}, _space == CanvasSpace::World ? _reference : Display::Size() / PixelsPerUnit());
}

DrawRank Canvas::Rank() const {
  if (_space != CanvasSpace::Overlay) return Drawable::Rank();
  return {.layer = std::numeric_limits<int>::max(), .order = Order()};
}

void Canvas::Draw(Painter& painter, const Matrix&) {
  const Matrix toScreen = WorldToScreen() * Self().ToWorld();
  // The length of the y axis is how many pixels one canvas unit covers; labels choose their
  // resolution by it.
  DrawTree(painter, Self(), {Area(), toScreen, Tint(), glm::length(toScreen.y)}, std::nullopt);
}

Handle<Pressable> Canvas::PressableAt(Vec2 point) const { return FrontmostIn(Self(), point); }

void Canvas::ListFields(Fields& fields) {
  Drawable::ListFields(fields);
  fields.Optional("space", _space);
  fields.Optional("reference", _reference);
  fields.Optional("fit", _fit);
  // PixelsPerUnit divides by both sides.
  fields.Check(_reference.x > 0 && _reference.y > 0, "a canvas's reference size must be above 0");
}
