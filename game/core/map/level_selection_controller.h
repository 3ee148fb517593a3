#pragma once

#include <map>

#include "framework/core/scenes/scenes.h"
#include "game/core/level/base_scene_controller.h"
#include "game/core/progress/game_id.h"

class Location;
class Star;

// The map: it shows the progress, and starts the game whose star is tapped.
// Fields: `cafeLevel`, `forestLevel`, `fairLevel`, `beachLevel`, `circusLevel`, `wheel` (with a child "Cabins").
class LevelSelectionController : public BaseSceneController {
 public:
  // After the last game the chain goes round again.
  static Mirel::Scenes GetNextScene(GameId game);

  Location& GetLocationByType(LocationType type) const;
  Star& GetStar(GameId game) const;

  void ListFields(Fields& fields) override;

 private:
  void OnCreate() override;
  void OnStart() override;
  void SUpdate() override;

  void FollowProgress();
  void LoadLevels();
  void SuggestReplay();
  void TurnWheel();
  void OnTapped(Object& object);

  std::map<LocationType, Handle<Location>> _locations;
  Handle<Object> _wheel;
};
