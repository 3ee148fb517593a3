#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/object.h"

// All that the tools know of the floors above the engine. Only RequestScene changes anything.
namespace GameProbe {

// A transition between scenes is under way.
bool IsLoading();
void RequestScene(const std::string& name);

// The seconds that the countdown has left.
float TimeLeft();
bool IsPopupShowing();
// What the last end-of-level pop-up was asked to show.
std::optional<int> Stars();

// The coins that wait to be tapped.
std::vector<Handle<Object>> TableCoins();

}  // namespace GameProbe
