/*
 * Finds an object's place on the screen for tapping and for reports. A control gives its area in
 * screen pixels already, while a collider's bounds are in the world and go through the main
 * camera.
 */
#include "tools/headless/screen.h"

#include "engine/draw/camera.h"
#include "engine/touch/collider.h"
#include "engine/ui/interface.h"
#include "engine/ui/pressable.h"

namespace {

Matrix WorldToScreen() {
  const Handle<Camera> camera = Camera::FindMain();
  return camera ? camera->WorldToScreen() : Matrix();
}

}  // namespace

namespace Screen {

Vec2 Of(Vec2 world) { return WorldToScreen() * world; }

Vec2 Of(const Object& object) { return Interface::ToScreen(object).origin; }

std::optional<Rect> TouchArea(const Object& object) {
  // A running control comes before any collider; a stopped one lets the search go on.
  if (const Handle<Pressable> control = object.Find<Pressable>(); control && control->IsRunning()) {
    return control->ScreenArea();
  }
  // Walks all components, so a stopped collider does not hide a running one after it.
  for (const Handle<Component>& component : object.Components()) {
    const auto* collider = dynamic_cast<const Collider*>(&*component);
    if (collider && collider->IsRunning()) return WorldToScreen() * collider->Bounds();
  }
  return std::nullopt;
}

Vec2 Middle(const Object& object) {
  const std::optional<Rect> area = TouchArea(object);
  return area ? area->Center() : Of(object);
}

}  // namespace Screen
