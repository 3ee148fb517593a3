/*
 * Loads and saves which locations and game types are open or finished. One Progress object holds a
 * LocationInfo for each location together with the three events, and each LocationInfo reads its
 * own preference keys when it is built. After that, questions are answered from memory, and
 * changes go to memory, to the preferences and to the shared events. Opening a game type can open
 * its location first, so one call may raise two events.
 */
#include "game/core/progress/data_controller.h"

#include <algorithm>
#include <ranges>

#include "engine/base/text.h"
#include "engine/runtime.h"
#include "engine/scene/world.h"
#include "engine/system/preferences.h"
#include "framework/core/base/logger.h"
#include "framework/core/services/next_frame_call.h"

namespace {

constexpr char kSeparator = ' ';
constexpr std::string_view kLocationOpened = "_is_location_opened";
constexpr std::string_view kGameTypesOpened = "_gametypes_opened";
constexpr std::string_view kGameTypesFinished = "_gametypes_finished";
constexpr std::string_view kLastFinished = "lastFinishedLocation";

struct Progress {
  Progress() {
    // Every named location gets an entry here, which is why GetLocationInfo can use at() and fails
    // only for a value outside the enum.
    for (const LocationType location : EnumValues<LocationType>()) levelsInformation.emplace(location, location);
  }

  std::map<LocationType, DataController::LocationInfo> levelsInformation;
  Event<LocationType> locationOpened;
  Event<LocationType, GameType> gameTypeOpened;
  Event<LocationType, GameType> gameTypeFinished;
};

bool Holds(const std::vector<GameType>& types, GameType type) { return std::ranges::find(types, type) != types.end(); }

std::vector<GameType> LoadTypes(const std::string& key) {
  std::vector<GameType> types;
  for (const std::string& piece : Text::Split(Preferences::GetText(key), kSeparator)) {
    // A piece that is no number is dropped, so an unreadable entry does not cost the others.
    if (const std::optional<int> number = Text::ParseInt(piece)) types.push_back(static_cast<GameType>(*number));
  }
  return types;
}

// The stored text has the newest first.
void AddAndSave(std::vector<GameType>& types, GameType added, const std::string& key) {
  // A type that is already held is not added twice, but the text is written again all the same.
  // With GAME_FEEDER held, adding GAME_SORTER stores "2 0".
  if (!Holds(types, added)) types.push_back(added);
  std::string text;
  for (const GameType type : types | std::views::reverse) {
    if (!text.empty()) text += kSeparator;
    text += std::to_string(static_cast<int>(type));
  }
  Preferences::SetText(key, text);
  Mirel::NextFrameCall::SavePrefs();
}

}  // namespace

// Members are initialised in the order of their declaration, so _location must stay declared
// first: Key() reads it for the three loads that follow.
DataController::LocationInfo::LocationInfo(LocationType location)
    : _location(location),
      _isOpened(Preferences::GetInt(Key(kLocationOpened)) == 1),
      _gameTypesOpened(LoadTypes(Key(kGameTypesOpened))),
      _gameTypesFinished(LoadTypes(Key(kGameTypesFinished))) {}

bool DataController::LocationInfo::IsGameTypeOpen(GameType gameType) const { return Holds(_gameTypesOpened, gameType); }

bool DataController::LocationInfo::IsGameTypeFinished(GameType gameType) const {
  return Holds(_gameTypesFinished, gameType);
}

void DataController::LocationInfo::Open() {
  // Set before the event, unlike the game types below, so a handler already sees the location as
  // open.
  _isOpened = true;
  Preferences::SetInt(Key(kLocationOpened), 1);
  Mirel::NextFrameCall::SavePrefs();
  OnLocationOpened().Raise(_location);
}

void DataController::LocationInfo::OpenGameType(GameType gameType) {
  if (!_isOpened) Open();
  // Raised before the type is added, so a handler can tell a first opening from a repeat by asking
  // IsGameTypeOpen. Moving this below AddAndSave would make the two look alike.
  OnGameTypeOpened().Raise(_location, gameType);
  AddAndSave(_gameTypesOpened, gameType, Key(kGameTypesOpened));
}

void DataController::LocationInfo::FinishGameType(GameType gameType, bool force) {
  if (!force) Preferences::SetText(kLastFinished, World::ActiveScene().Name());
  OnGameTypeFinished().Raise(_location, gameType);
  AddAndSave(_gameTypesFinished, gameType, Key(kGameTypesFinished));
}

// Joins the location's name and the suffix, as in "LOCATION_CAFE_gametypes_opened". Renaming an
// enumerator or a suffix therefore cuts the game off from progress that is already saved.
std::string DataController::LocationInfo::Key(std::string_view suffix) const {
  return EnumName(_location).append(suffix);
}

std::map<LocationType, DataController::LocationInfo>& DataController::levelsInformation() {
  return Runtime::State<Progress>().levelsInformation;
}

DataController::LocationInfo& DataController::GetLocationInfo(LocationType location) {
  if (!levelsInformation().contains(location)) Logger::Error("No info found.");
  return levelsInformation().at(location);
}

Mirel::Scenes DataController::LastFinishedScene() {
  // There are two fallbacks: without a stored name the default "CafeFeeding" is looked up, and a
  // stored name that matches no scene gives None.
  return EnumNamed<Mirel::Scenes>(Preferences::GetText(kLastFinished, "CafeFeeding")).value_or(Mirel::Scenes::None);
}

Event<LocationType>& DataController::OnLocationOpened() { return Runtime::State<Progress>().locationOpened; }

Event<LocationType, GameType>& DataController::OnGameTypeOpened() { return Runtime::State<Progress>().gameTypeOpened; }

Event<LocationType, GameType>& DataController::OnGameTypeFinished() {
  return Runtime::State<Progress>().gameTypeFinished;
}
