/*
 * Holds the game's banner rules as two tables, one of scenes without a banner and one of scenes
 * with their own corner. StaticAwake registers the shared instance, and the base class then asks
 * it by scene name.
 */
#include "services/ads/small_banner_lifecycle.h"

#include <algorithm>

#include "framework/core/scenes/scenes.h"
#include "framework/core/settings/awake_static.h"

namespace Mirel::ADS {
namespace {

using enum Scenes;

constexpr Scenes not_allowed_scenes[] = {RateMeScene, HomeADSBox,    LevelSelection, Jukebox,      FairFind,
                                         FairCooking, CircusCooking, CircusFind,     CircusSorter, CafeCooking,
                                         CafeFeeding, CafeSorter,    CafeFind,       BeachFind,    ForestSorter};

// CafeFind, CafeSorter and CircusSorter are also barred above, so by the scene rule alone their
// corners are not used.
constexpr std::pair<Scenes, BannerPosition> position_override_scenes[] = {{CafeFind, BannerPosition::BottomRight},
                                                                          {CafeSorter, BannerPosition::BottomRight},
                                                                          {CircusSorter, BannerPosition::BottomLeft},
                                                                          {MainMenu, BannerPosition::BottomLeft}};

}  // namespace

void SmallBannerLifecycle::StaticAwake() {
  AwakeStatic::Done();
  Runtime::State<SmallBannerLifecycle>().Link();
}

bool SmallBannerLifecycle::IsVisibleOnScene(const std::string& scene) const {
  // Each enumerator is compared by its name, so a scene that is not listed, even an unknown one,
  // shows the banner.
  return std::ranges::count(not_allowed_scenes, scene, EnumName<Scenes>) == 0;
}

BannerPosition SmallBannerLifecycle::GetPositionOnScene(const std::string& scene) const {
  for (const auto& [special, position] : position_override_scenes) {
    if (EnumName(special) == scene) return position;
  }
  // Scenes without an entry get the base class's bottom centre.
  return SmallBannerAdLifecycle::GetPositionOnScene(scene);
}

}  // namespace Mirel::ADS
