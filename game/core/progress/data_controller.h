#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/event.h"
#include "framework/core/scenes/scenes.h"
#include "game/core/progress/game_id.h"

// Which locations and games are open or finished. It is read once a run, only ever grows, and saves every change.
class DataController {
 public:
  class LocationInfo {
   public:
    explicit LocationInfo(LocationType location);

    LocationType location() const { return _location; }
    bool IsOpened() const { return _isOpened; }
    bool IsGameTypeOpen(GameType gameType) const;
    bool IsGameTypeFinished(GameType gameType) const;

    void Open();
    // Opens the location too.
    void OpenGameType(GameType gameType);
    // Unless `force`, the active scene becomes the last finished one.
    void FinishGameType(GameType gameType, bool force);
    // Does nothing: a game that is open or finished stays so.
    void CloseGameType(GameType) {}

   private:
    std::string Key(std::string_view suffix) const;

    LocationType _location;
    bool _isOpened;
    // The newest last.
    std::vector<GameType> _gameTypesOpened;
    std::vector<GameType> _gameTypesFinished;
  };

  static std::map<LocationType, LocationInfo>& levelsInformation();
  // Throws for a value that is no location.
  static LocationInfo& GetLocationInfo(LocationType location);
  // Where a game was last finished, which may be a kitchen; the first game's scene until then.
  static Mirel::Scenes LastFinishedScene();

  static Event<LocationType>& OnLocationOpened();
  // These two are raised on every call, and before the game counts as open or finished.
  static Event<LocationType, GameType>& OnGameTypeOpened();
  static Event<LocationType, GameType>& OnGameTypeFinished();
};
