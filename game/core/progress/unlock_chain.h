#pragma once

#include <optional>

#include "framework/core/scenes/scenes.h"
#include "game/core/progress/game_id.h"

// The fifteen games, in the order in which finishing one opens the next.
namespace UnlockChain {

// The scene that the game starts in.
Mirel::Scenes SceneOf(GameId game);
// The game that starts in this scene; none for a kitchen or a menu.
std::optional<GameId> GameOf(Mirel::Scenes scene);
// For a kitchen, the scene of its counter; any other scene is its own.
Mirel::Scenes CounterOf(Mirel::Scenes scene);
// None after the last game.
std::optional<GameId> Next(GameId game);

}  // namespace UnlockChain
