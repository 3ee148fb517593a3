/*
 * Finds the pressable at a point by asking the running canvases from the front to the back, and
 * works out an object's area and its way to the screen from what lies above it.
 */
#include "engine/ui/interface.h"

#include <algorithm>
#include <ranges>

#include "engine/draw/camera.h"
#include "engine/runtime.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/press_tracker.h"

Handle<Pressable> Interface::At(Vec2 point) {
  std::vector<Handle<Canvas>> canvases = World::All<Canvas>();
  std::erase_if(canvases, [](const Handle<Canvas>& canvas) { return !canvas->IsRunning(); });
  // Sorted from back to front and read in reverse, so of equal ranks the later one is asked first.
  std::ranges::stable_sort(canvases, {}, [](const Handle<Canvas>& canvas) { return canvas->Rank(); });
  for (const Handle<Canvas>& canvas : std::views::reverse(canvases)) {
    if (const Handle<Pressable> found = canvas->PressableAt(point)) return found;
  }
  return {};
}

Rect Interface::AreaOf(const Object& object) {
  if (const Mount* mount = object.Mounting()) return mount->Area();
  const Handle<Object> parent = object.Parent();
  // Climbs until an object has a mount; with none up to the root, the area is a default Rect.
  return parent ? AreaOf(*parent) : Rect();
}

Matrix Interface::ToScreen(const Object& object) {
  if (const Handle<Canvas> canvas = object.FindAbove<Canvas>()) return canvas->WorldToScreen() * object.ToWorld();
  const Handle<Camera> camera = Camera::FindMain();
  // Without a camera, world units count as pixels.
  return camera ? camera->WorldToScreen() * object.ToWorld() : object.ToWorld();
}

bool Interface::DeliverInput() { return Runtime::State<PressTracker>().Deliver(); }
