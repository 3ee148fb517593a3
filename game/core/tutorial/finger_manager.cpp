/*
 * Lends out tutorial fingers from a pool that grows when none is free. The template is loaded and
 * checked once, when the pool is built. A borrowed finger returns to the pool through its own
 * Release.
 */
#include "game/core/tutorial/finger_manager.h"

#include "engine/content/content.h"
#include "engine/runtime.h"
#include "framework/core/settings/awake_static.h"

using Mirel_Tutorials::Finger;

namespace {

struct FingerPool {
  FingerPool() {
    Mirel::AwakeStatic::Done();
    prefab = Resources::LoadTemplate(FingerManager::kTemplatePath);
    // Checked here because each spawned copy is asked for its Finger and dereferenced straight
    // away.
    if (!prefab || !prefab->Find<Finger>()) {
      throw std::runtime_error(
          R"-(Finger Manager Is Not Initialised. Call  "FingerManager.Init()" in the main thread once)-");
    }
  }

  Template prefab;
  std::vector<Handle<Finger>> fingerList;
};

}  // namespace

Finger& FingerManager::GetAvaliableFinger() {
  FingerPool& pool = Runtime::State<FingerPool>();
  auto& fingers = pool.fingerList;
  // Handles to destroyed fingers must go first, since the search below dereferences each one.
  std::erase_if(fingers, [](Handle<Finger> finger) { return !finger; });
  const auto free = std::ranges::find_if(fingers, [](Handle<Finger> finger) { return finger->IsAvaliable(); });
  Finger& finger = free != fingers.end() ? **free : *fingers.emplace_back(Spawn(*pool.prefab).Get<Finger>());
  // A finger is handed out hidden and taken, so the caller has to show it.
  finger.Hide();
  finger.Ocupy();
  return finger;
}
