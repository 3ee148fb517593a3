/*
 * Chooses the camera by falling back in steps, so that a scene with no main camera can still be
 * aligned to.
 */
#include "framework/core/screen/get_screen.h"

#include "engine/scene/world.h"

namespace Mirel::GetScreen {

Handle<Camera> FindCamera() {
  if (const Handle<Camera> main = Camera::FindMain()) return main;
  for (const Handle<Camera>& camera : World::All<Camera>()) {
    if (camera->Self().Name() == "Main Camera") return camera;
  }
  return World::Find<Camera>();
}

}  // namespace Mirel::GetScreen
