#include "tools/harness/game_probe.h"

#include "engine/scene/world.h"

namespace GameProbe {

bool IsLoading() { return false; }

void RequestScene(const std::string& name) { World::LoadNow(name); }

float TimeLeft() { return 0; }

bool IsPopupShowing() { return false; }

std::optional<int> Stars() { return std::nullopt; }

}  // namespace GameProbe
