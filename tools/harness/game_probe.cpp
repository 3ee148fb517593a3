/*
 * Answers questions about loading, the countdown, the pop-up and the coins by finding the game's
 * components anew on each call. The timer and the pop-up are sought only among the roots of the
 * persistent scene, the coins in the whole world.
 */
#include "tools/harness/game_probe.h"

#include "engine/scene/world.h"
#include "framework/core/scenes/scene_loader.h"
#include "game/core/hud/coin.h"
#include "game/core/hud/pop_up_controller.h"
#include "game/core/hud/time_controller.h"

namespace GameProbe {
namespace {

// Unlike Instance, this makes none; and robots ask every frame, so it does not search the whole world.
template <class T>
Handle<T> FindKept() {
  for (const Handle<Object>& root : World::PersistentScene().Roots()) {
    if (const Handle<T> found = root->Find<T>()) return found;
  }
  return {};
}

}  // namespace

bool IsLoading() { return Mirel::SceneLoader::IsLoadingLevel(); }

void RequestScene(const std::string& name) { Mirel::SceneLoader::SwitchToScene(name); }

float TimeLeft() {
  const Handle<TimeController> timer = FindKept<TimeController>();
  // 0 also stands for a missing timer, so it does not prove that a countdown ran out.
  return timer ? timer->LeftTime() : 0;
}

bool IsPopupShowing() {
  const Handle<PopUpController> popUp = FindKept<PopUpController>();
  return popUp && popUp->IsOpen();
}

std::optional<int> Stars() {
  const Handle<PopUpController> popUp = FindKept<PopUpController>();
  return popUp ? popUp->StarsAskedFor() : std::nullopt;
}

std::vector<Handle<Object>> TableCoins() {
  std::vector<Handle<Object>> coins;
  for (const Handle<Coin>& coin : World::All<Coin>()) {
    // Claimed coins may still be in the world, so they are passed over here.
    if (!coin->IsClaimed()) coins.emplace_back(coin->Self());
  }
  return coins;
}

}  // namespace GameProbe
