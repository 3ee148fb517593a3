/*
 * Runs a resource's loading once, however many callers ask for it. Both LoadAsync and the scene
 * queue end up in Load, where the first caller runs GetInstruction and later ones wait for
 * _isDone.
 */
#include "framework/core/scenes/loadable_object.h"

#include <algorithm>

#include "engine/base/text.h"
#include "framework/core/scenes/scene_loader.h"
#include "framework/core/services/coroutine_handler.h"

namespace Mirel {

// The routine owns a shared_ptr to the object, which therefore lives until the loading ends.
Routine LoadableObject::GetEnumerator() { return Load(shared_from_this()); }

Routine LoadableObject::Load(std::shared_ptr<LoadableObject> self) {
  // The exchange claims the work: the first caller sees false and goes on to load.
  if (self->_isDone || std::exchange(self->_loadPrepared, true)) {
    while (!self->_isDone) co_await Wait::NextFrame();
    co_return;
  }
  try {
    Routine work = self->GetInstruction();
    co_await work;
    self->_isDone = true;
  } catch (const std::exception& e) {
    Utils::LogException(e, fmt::format("{}Loadable", SceneLoader::kLogTag));
    // Set before OnLoadFailed, so that waiting callers are released even if an override throws.
    self->_isDone = true;
    self->OnLoadFailed();
  }
}

LoadableObject& LoadableObject::LoadOnZeroScene() {
  if (_isDone) {
    Log::Error("LoadableObject already loaded, but you try call LoadOnZeroScene().");
    return *this;
  }
  if (SceneLoader::GetCurrentSceneName() != SceneLoader::zero_scene) LoadAsync();
  SceneLoader::AddLoadable(shared_from_this());
  return *this;
}

LoadableObject& LoadableObject::LoadAsync() {
  if (!_isDone && !_loadPrepared) CoroutineHandler::Start(GetEnumerator(), false);
  return *this;
}

bool LoadableObject::IsValidURL() const {
  const std::string address = Text::Lower(_identifier);
  if (std::ranges::any_of(address, [](unsigned char letter) { return letter <= ' '; })) return false;
  constexpr std::string_view kSecure = "https://";
  if (address.starts_with(kSecure)) return address.size() > kSecure.size() && address[kSecure.size()] != '/';
  // Before an "@", what looks like this machine would only be a user's name.
  const bool local = address.starts_with("http://127.0.0.1:") || address.starts_with("http://localhost:");
  return local && address.find('@') == std::string::npos;
}

}  // namespace Mirel
