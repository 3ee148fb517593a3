/*
 * Polls the watched keys on every update and sends each one that went down through one shared
 * event. Keys and listeners live in runtime state and not in the agent, whose updates are switched
 * on with a new listener and off with the last one.
 */
#include "framework/core/keys/key_listener.h"

#include <algorithm>
#include <vector>

#include "framework/core/base/safe_event.h"
#include "framework/core/scenes/scene_loader.h"

namespace Mirel {
namespace {

struct Keys {
  SafeEvent<Key> on_key_pressed;
  std::vector<Key> keys_to_check{Key::Escape};
};

Keys& State() { return Runtime::State<Keys>(); }

}  // namespace

void KeyListener::OnKeyPressed(Callback<Key> listener) {
  State().on_key_pressed.Add(std::move(listener));
  CheckAgent().SetEnabled(true);
}

void KeyListener::RemoveListener(const Callback<Key>& listener) {
  State().on_key_pressed.Remove(listener);
  // Looks the agent up without making one, since with no agent there is nothing to switch off.
  if (agent() && !State().on_key_pressed) agent()->SetEnabled(false);
}

void KeyListener::AddKey(Key key, Callback<Key> on_pressed) {
  std::vector<Key>& keys = State().keys_to_check;
  if (std::ranges::count(keys, key) == 0) keys.push_back(key);
  if (on_pressed) OnKeyPressed(std::move(on_pressed));
}

void KeyListener::OnUpdate() {
  if (SceneLoader::IsLoadingLevel()) return;
  // By index, since a listener may add a key.
  for (std::size_t i = 0; i < State().keys_to_check.size(); ++i) {
    // Copied, because a listener that adds a key can reallocate the vector.
    const Key key = State().keys_to_check[i];
    if (Keyboard::Pressed(key)) State().on_key_pressed.Invoke(key);
  }
}

}  // namespace Mirel
