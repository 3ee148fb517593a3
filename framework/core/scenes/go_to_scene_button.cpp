/*
 * Turns a click into a scene change, with an optional reset of the game mode.
 */
#include "framework/core/scenes/go_to_scene_button.h"

#include "engine/content/fields.h"
#include "framework/core/scenes/scene_loader.h"
#include "framework/outreach/game_mode.h"

namespace Mirel::SceneManagement {

void GoToSceneButton::Click() {
  // This comes before the switch is requested, so the mode is reset even if a running transition
  // makes SwitchToScene refuse.
  if (_resetGameMode) AnalyticsManager::SetGameMode(0);
  SceneLoader::SwitchToScene(_safeTarget.empty() ? EnumName(_target) : _safeTarget);
}

void GoToSceneButton::ListFields(Fields& fields) {
  PointerClickBase::ListFields(fields);
  fields.Optional("safeTarget", _safeTarget);
  fields.Optional("resetGameMode", _resetGameMode);
  fields.Optional("target", _target);
}

}  // namespace Mirel::SceneManagement
