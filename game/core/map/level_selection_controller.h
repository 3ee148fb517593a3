#pragma once

#include <map>

#include "game/core/level/base_scene_controller.h"
#include "game/core/progress/game_id.h"

class Location;
class Star;

// The map: it shows the progress, and starts the game whose star is tapped.
// Fields: `cafeLevel`, `forestLevel`, `fairLevel`, `beachLevel`, `circusLevel`, `wheel` (with a child "Cabins").
class LevelSelectionController : public BaseSceneController {
 public:
  Star& GetStar(GameId game) const;

  void ListFields(Fields& fields) override;

 private:
  void OnCreate() override;
  void OnStart() override;
  void SUpdate() override;

  void FollowProgress();
  void SuggestReplay();
  void TurnWheel();
  void OnTapped(Object& object);
  void OnStarTapped(Star& star);

  std::map<LocationType, Handle<Location>> _locations;
  Handle<Object> _wheel;
};
