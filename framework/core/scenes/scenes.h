/*
 * Numbers the scenes and describes them to Boost, so that code can get a scene's name from its
 * value, as SwitchBackToScene does. A member added to the enum must be added to the description
 * list too, since Boost knows only the members listed there.
 */
#pragma once

#include "engine/base/enum.h"

namespace Mirel {

// Each member's name is that of a scene file.
// clang-format off
enum class Scenes {
  // No member has the value 3, so a value is not a position: HomeADSBox is 4 but stands at index
  // 3.
  None = 0, MainMenu = 1, RateMeScene = 2, HomeADSBox = 4, NewAdsDemo = 5, InitScene = 6, Jukebox = 7,
  BeachFeeding = 8, BeachFind = 9, BeachSorter = 10,
  CafeCooking = 11, CafeFeeding = 12, CafeFind = 13, CafeSorter = 14,
  CircusCooking = 15, CircusFeeding = 16, CircusFind = 17, CircusSorter = 18,
  FairFeeding = 19, FairFind = 20, FairSorter = 21, FairCooking = 22,
  ForestFeeding = 23, ForestFind = 24, ForestSorter = 25,
  LevelSelection = 26, LevelCompleted = 27
};
// clang-format on
BOOST_DESCRIBE_ENUM(Scenes, None, MainMenu, RateMeScene, HomeADSBox, NewAdsDemo, InitScene, Jukebox, BeachFeeding,
                    BeachFind, BeachSorter, CafeCooking, CafeFeeding, CafeFind, CafeSorter, CircusCooking,
                    CircusFeeding, CircusFind, CircusSorter, FairFeeding, FairFind, FairSorter, FairCooking,
                    ForestFeeding, ForestFind, ForestSorter, LevelSelection, LevelCompleted)

}  // namespace Mirel
