/*
 * Hands a click to whoever listens for the closing; with no listener, and while no level is
 * loading, it leads to the first scene instead.
 */
#include "services/rate/close_button.h"

#include "engine/runtime.h"
#include "framework/core/scenes/scene_loader.h"

namespace RateMePlugin {
namespace {

struct Closed : Event<> {};

}  // namespace

Event<>& CloseButton::OnClose() { return Runtime::State<Closed>(); }

void CloseButton::Click() {
  using Mirel::SceneLoader;
  if (OnClose().Count() > 0) {
    OnClose().Raise();
  } else if (!SceneLoader::IsLoadingLevel()) {
    SceneLoader::SwitchToScene(SceneLoader::first_scene());
  }
}

}  // namespace RateMePlugin
