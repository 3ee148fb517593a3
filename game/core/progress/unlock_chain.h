#pragma once

#include <optional>
#include <vector>

#include "framework/core/scenes/scenes.h"
#include "game/core/progress/game_id.h"

// The games, in the order in which finishing one opens the next. Whatever goes over every game takes them from here.
namespace UnlockChain {

// Every game, in the order of the chain.
std::vector<GameId> Games();
// The scene that the game starts in.
Mirel::Scenes SceneOf(GameId game);
// The game that starts in this scene; none for a kitchen or a menu.
std::optional<GameId> GameOf(Mirel::Scenes scene);
// For a kitchen, the scene of its counter; any other scene is its own.
Mirel::Scenes CounterOf(Mirel::Scenes scene);
// The game that is played in this scene, in its kitchen too; none for a menu.
std::optional<GameId> PlayedIn(Mirel::Scenes scene);
// None after the last game.
std::optional<GameId> Next(GameId game);

}  // namespace UnlockChain
