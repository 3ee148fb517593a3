/*
 * Answers questions about a GameId for tests that play many games: its scene's name comes from
 * UnlockChain, and whether it is finished or open from the DataController's record of its
 * location, looked up by type.
 */
#pragma once

#include <string>
#include <vector>

#include "game/core/map/free_games.h"
#include "game/core/progress/data_controller.h"
#include "game/core/progress/unlock_chain.h"
#include "tests/robots/journey.h"
#include "tests/robots/robot.h"
#include "tests/support/game_test.h"

// Longer than any game can last, however it has gone so far.
inline constexpr float kLongestGame = 900;

inline std::string SceneNameOf(GameId game) { return EnumName(UnlockChain::SceneOf(game)); }

inline bool IsFinished(GameId game) {
  return DataController::GetLocationInfo(game.location).IsGameTypeFinished(game.type);
}

inline bool IsOpen(GameId game) { return DataController::GetLocationInfo(game.location).IsGameTypeOpen(game.type); }
