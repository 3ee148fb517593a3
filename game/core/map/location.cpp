#include "game/core/map/location.h"

#include <algorithm>

#include "engine/scene/object.h"
#include "game/core/map/free_games.h"
#include "game/core/map/star.h"
#include "game/core/progress/data_controller.h"

namespace {

constexpr std::array kStarPaths{"Stars/FeedingStar", "Stars/FinderStar", "Stars/SorterStar"};

}  // namespace

void Location::Load(LocationType location) {
  const DataController::LocationInfo& info = DataController::GetLocationInfo(location);
  Self().Child("Locker").SetOn(false);
  LoadLogo(info.IsOpened());

  for (const GameType type : EnumValues<GameType>()) {
    const bool isFinished = info.IsOpened() && info.IsGameTypeFinished(type);
    const bool isWaiting = info.IsOpened() && info.IsGameTypeOpen(type) && !isFinished;
    Star& star = GetStar(type);
    star.SetActive(isFinished || isWaiting);
    star.SetFinished(isFinished);
    if (isWaiting && std::ranges::count(kFreeGames, GameId{location, type}) == 0) star.StartBounce();
  }
}

void Location::LoadLogo(bool isOpen) {
  Self().Child("Logo/Logo_wb").SetOn(!isOpen);
  Self().Child("Logo/Logo_color").SetOn(isOpen);
}

Star& Location::GetStar(GameType gameType) const {
  return Self().Child(kStarPaths.at(static_cast<std::size_t>(gameType))).Get<Star>();
}
