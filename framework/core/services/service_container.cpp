/*
 * Makes two objects on demand and keeps their handles in one shared state: the container, which
 * outlives scene changes, and a canvas below it for UI services. Each is made again if its handle
 * is found empty.
 */
#include "framework/core/services/service_container.h"

#include "engine/runtime.h"
#include "engine/scene/world.h"
#include "framework/core/controls/canvas_constructor.h"

namespace Mirel::ServiceContainer {
namespace {

constexpr int kCanvasOrder = 32766;

struct Host {
  Handle<Object> container;
  Handle<Object> canvas;
};

Object& ServiceCanvas() {
  Handle<Object>& canvas = Runtime::State<Host>().canvas;
  if (!canvas) {
    Canvas& made = CanvasConstructor::CreateCanvas("ServiceCanvas", CanvasSpace::Overlay);
    made.SetOrder(kCanvasOrder);
    // As a child of the container, the canvas is kept across scenes with it.
    made.Self().SetParentKeepingLocal(gameObject());
    canvas = made.Self();
  }
  return *canvas;
}

}  // namespace

Object& gameObject() {
  Handle<Object>& container = Runtime::State<Host>().container;
  if (!container) {
    container = World::Create("ServiceContainer");
    container->KeepAcrossScenes();
  }
  return *container;
}

// Reads the handle directly, since gameObject() would make the container just to answer.
bool IsHost(const Object& object) { return Runtime::State<Host>().container.Identity() == object.Identity(); }

Object& Instantiate(const Object& original) { return Spawn(original, gameObject()); }

Object& InstantiateUI(const Object& original, bool add_beginning) {
  Object& copy = Spawn(original, ServiceCanvas());
  if (add_beginning) copy.SetSiblingIndex(0);
  return copy;
}

}  // namespace Mirel::ServiceContainer
