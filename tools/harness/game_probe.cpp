#include "tools/harness/game_probe.h"

#include "framework/core/scenes/scene_loader.h"

namespace GameProbe {

bool IsLoading() { return Mirel::SceneLoader::IsLoadingLevel(); }

void RequestScene(const std::string& name) { Mirel::SceneLoader::SwitchToScene(name); }

float TimeLeft() { return 0; }

bool IsPopupShowing() { return false; }

std::optional<int> Stars() { return std::nullopt; }

}  // namespace GameProbe
