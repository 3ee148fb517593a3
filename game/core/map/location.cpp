/*
 * Draws one place of the map from the progress that DataController stores. Load resets the logo
 * and all the stars, then lights those whose games are open or finished and gives each star the
 * scene that its tap will start. The stars are looked up among the children on every call, so no
 * list of them has to be kept up to date.
 */
#include "game/core/map/location.h"

#include <algorithm>
#include <stdexcept>

#include "engine/scene/object.h"
#include "game/core/map/free_games.h"
#include "game/core/map/star.h"
#include "game/core/progress/data_controller.h"
#include "game/core/progress/unlock_chain.h"

void Location::Load(LocationType location) {
  const DataController::LocationInfo& info = DataController::GetLocationInfo(location);
  SetActiveLock(false);
  LoadLogo(info.IsOpened());
  DisableStars();

  for (const Handle<Star>& star : Stars()) {
    const GameType type = star->Type();
    star->scene = UnlockChain::SceneOf({location, type});
    const bool isFinished = info.IsGameTypeFinished(type);
    // A closed location leaves its stars dim, whatever is stored for their games. The scene is set
    // before this, so a star that is lit later by an event already knows where it leads.
    if (!info.IsOpened() || !(isFinished || info.IsGameTypeOpen(type))) continue;
    star->SetActive(true);
    star->SetFinished(isFinished);
    if (!isFinished && std::ranges::count(kFreeGames, GameId{location, type}) == 0) star->StartBounce();
  }
}

void Location::SetActiveLock(bool isActive) { Self().Child("Locker").SetOn(isActive); }

void Location::DisableStars() {
  for (const Handle<Star>& star : Stars()) {
    star->SetActive(false);
    star->SetFinished(false);
  }
}

void Location::LoadLogo(bool isOpen) {
  Self().Child("Logo/Logo_wb").SetOn(!isOpen);
  Self().Child("Logo/Logo_color").SetOn(isOpen);
}

Star& Location::GetStar(GameType gameType) const {
  // The list needs a name because the iterator points into it. The returned star belongs to its
  // object and outlives the list.
  const std::vector<Handle<Star>> stars = Stars();
  const auto star = std::ranges::find(stars, gameType, &Star::Type);
  if (star == stars.end()) throw std::out_of_range(Self().Path() + " has no star of the type " + EnumName(gameType));
  return **star;
}

std::vector<Handle<Star>> Location::Stars() const {
  std::vector<Handle<Star>> stars;
  for (const Handle<Object>& child : Self().Child("Stars").Children()) {
    if (const Handle<Star> star = child->Find<Star>()) stars.push_back(star);
  }
  return stars;
}
