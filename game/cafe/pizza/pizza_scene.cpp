/*
 * Calls ReleseCafeSorter on the cafe's settings when the scene is destroyed, unless HandOverTo has
 * already begun a switch to another scene.
 */
#include "game/cafe/pizza/pizza_scene.h"

#include "framework/core/scenes/scene_loader.h"
#include "game/cafe/cafe_setting.h"

namespace Fendrel::Controllers {

void PizzaScene::HandOverTo(Mirel::Scenes other) {
  if (Mirel::SceneLoader::IsLoadingLevel()) return;
  // Set before the switch, since OnDestroy reads it.
  _handedOver = true;
  Mirel::SceneLoader::SwitchToScene(other);
}

void PizzaScene::OnDestroy() {
  const Handle<Settings::CafeSetting> setting = Settings::CafeSetting::Instance();
  if (setting && !_handedOver) setting->ReleseCafeSorter();
}

}  // namespace Fendrel::Controllers
