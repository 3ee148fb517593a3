/*
 * Sends the player to one configured scene, from the Escape key or from a command, both of which
 * end in Action. The key is listened for only while the component is switched on.
 */
#include "framework/core/scenes/switch_back_to_scene.h"

#include "engine/content/fields.h"
#include "framework/core/keys/key_listener.h"
#include "framework/core/scenes/scene_loader.h"

namespace Mirel::SceneManagement {

void SwitchBackToScene::Action() const {
  SceneLoader::SwitchToScene(_sceneName.empty() ? EnumName(_targetScene) : _sceneName);
}

void SwitchBackToScene::ListFields(Fields& fields) {
  fields.Optional("sceneName", _sceneName);
  fields.Optional("target_scene", _targetScene);
}

::Action SwitchBackToScene::Command(std::string_view name) {
  if (name != "Action") return {};
  // The returned action holds a plain pointer to this component, so it must not outlive it.
  return [this] { Action(); };
}

void SwitchBackToScene::OnSwitchedOn() { KeyListener::AddKey(Key::Escape, {*this, &SwitchBackToScene::ProcessKey}); }

// Must name the same object and method as AddKey did, or the listener is not found.
void SwitchBackToScene::OnSwitchedOff() { KeyListener::RemoveListener({*this, &SwitchBackToScene::ProcessKey}); }

void SwitchBackToScene::ProcessKey(Key key) {
  if (key == Key::Escape) Action();
}

}  // namespace Mirel::SceneManagement
