#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "game/core/progress/game_id.h"

class Star;

// A place on the map: its logo, grey until it opens, and a star for each of its games under "Stars", which names
// its game's type. See the template core/map/location for the children that it needs.
class Location : public Component {
 public:
  // Shows the stored progress of that location.
  void Load(LocationType location);
  void LoadLogo(bool isOpen);
  void SetActiveLock(bool isActive);
  void DisableStars();

  // Throws if the location has no star of that type.
  Star& GetStar(GameType gameType) const;

 private:
  std::vector<Handle<Star>> Stars() const;
};
