#include "game/core/map/location.h"

#include <algorithm>

#include "engine/scene/object.h"
#include "game/core/map/free_games.h"
#include "game/core/map/star.h"
#include "game/core/progress/data_controller.h"
#include "game/core/progress/unlock_chain.h"

namespace {

constexpr std::array kStarPaths{"Stars/FeedingStar", "Stars/FinderStar", "Stars/SorterStar"};

}  // namespace

void Location::Load(LocationType location) {
  const DataController::LocationInfo& info = DataController::GetLocationInfo(location);
  SetActiveLock(false);
  LoadLogo(info.IsOpened());
  DisableStars();

  for (const GameType type : EnumValues<GameType>()) {
    Star& star = GetStar(type);
    star.scene = UnlockChain::SceneOf({location, type});
    const bool isFinished = info.IsGameTypeFinished(type);
    if (!info.IsOpened() || !(isFinished || info.IsGameTypeOpen(type))) continue;
    star.SetActive(true);
    star.SetFinished(isFinished);
    if (!isFinished && std::ranges::count(kFreeGames, GameId{location, type}) == 0) star.StartBounce();
  }
}

void Location::SetActiveLock(bool isActive) { Self().Child("Locker").SetOn(isActive); }

void Location::DisableStars() {
  for (const GameType type : EnumValues<GameType>()) {
    GetStar(type).SetActive(false);
    GetStar(type).SetFinished(false);
  }
}

void Location::LoadLogo(bool isOpen) {
  Self().Child("Logo/Logo_wb").SetOn(!isOpen);
  Self().Child("Logo/Logo_color").SetOn(isOpen);
}

Star& Location::GetStar(GameType gameType) const {
  return Self().Child(kStarPaths.at(static_cast<std::size_t>(gameType))).Get<Star>();
}
