#pragma once

#include <memory>
#include <string_view>

#include "engine/runtime.h"

// Adds every component of the framework, the services and the game.
void RegisterComponents(Registry& registry);

// Starts a run: registers the components, runs the start-up hooks and loads the first scene. No frame has run yet.
std::unique_ptr<Runtime> StartGame(RuntimeOptions options, std::string_view scene = "InitScene");
