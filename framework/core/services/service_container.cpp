#include "framework/core/services/service_container.h"

#include "engine/runtime.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"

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
    canvas = World::Create("ServiceCanvas", gameObject());
    canvas->Add<Canvas>().SetOrder(kCanvasOrder);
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

bool IsHost(const Object& object) { return Runtime::State<Host>().container.Identity() == object.Identity(); }

Object& Instantiate(const Object& original) { return Spawn(original, gameObject()); }

Object& InstantiateUI(const Object& original, bool add_beginning) {
  Object& copy = Spawn(original, ServiceCanvas());
  if (add_beginning) copy.SetSiblingIndex(0);
  return copy;
}

}  // namespace Mirel::ServiceContainer
