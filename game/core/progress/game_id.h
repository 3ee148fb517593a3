#pragma once

#include "engine/base/enum.h"

// The preferences hold the names of the locations and the numbers of the game types.
BOOST_DEFINE_ENUM_CLASS(LocationType, LOCATION_CAFE, LOCATION_FOREST, LOCATION_FAIR, LOCATION_BEACH, LOCATION_CIRCUS)
BOOST_DEFINE_ENUM_CLASS(GameType, GAME_FEEDER, GAME_FINDER, GAME_SORTER)

// One of the fifteen games on the map.
struct GameId {
  LocationType location = LocationType::LOCATION_CAFE;
  GameType type = GameType::GAME_FEEDER;

  bool operator==(const GameId&) const = default;
};
