#pragma once

#include "engine/touch/input.h"
#include "framework/core/services/agent_object.h"

namespace Mirel {

// Tells every listener of each watched key that goes down, except while a scene loads. The back key is always watched.
class KeyListener final : public AgentObject<KeyListener> {
 public:
  // A listener is held once.
  static void OnKeyPressed(Callback<Key> listener);
  static void RemoveListener(const Callback<Key>& listener);
  // Watches a further key, for the rest of the run, and adds the listener if there is one.
  static void AddKey(Key key, Callback<Key> on_pressed = {});

 private:
  void OnUpdate() override;
};

}  // namespace Mirel
