#pragma once

#include <array>

#include "game/core/progress/game_id.h"

// Where the unlock chain begins and ends.
inline constexpr GameId kFirstGame{LocationType::LOCATION_CAFE, GameType::GAME_FEEDER};
inline constexpr GameId kLastGame{LocationType::LOCATION_FOREST, GameType::GAME_SORTER};

// These are open from the start too. Their stars keep still, so that only the chain's next game calls the child.
inline constexpr std::array kFreeGames{GameId{LocationType::LOCATION_CIRCUS, GameType::GAME_FINDER}, kLastGame};
