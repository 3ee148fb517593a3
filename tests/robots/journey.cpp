/*
 * Takes a test from the start of the game into a chosen mini-game. UnlockedUpTo prepares the
 * preferences, ChooseAge goes through the menu to the map, and Enter goes from the map into the
 * game. The last two rest on Arrive, which steps the game until a scene is ready.
 */
#include "tests/robots/journey.h"

#include <nlohmann/json.hpp>

#include "engine/scene/world.h"
#include "game/core/map/free_games.h"
#include "game/core/map/level_selection_controller.h"
#include "game/core/map/star.h"
#include "game/core/progress/unlock_chain.h"
#include "tests/robots/offers.h"
#include "tests/robots/sight.h"
#include "tools/harness/game_probe.h"

namespace {

// Long enough for an advertisement to let itself be closed.
constexpr float kLongestWait = 30;

// The name must be one of Mirel::Scenes and belong to a game in the chain, as both lookups are
// unwrapped without a check.
GameId GameOf(std::string_view scene) { return UnlockChain::GameOf(EnumNamed<Mirel::Scenes>(scene).value()).value(); }

bool TapIfReachable(Harness& game, Handle<Object> object) {
  const std::optional<Vec2> point = Sight::Aim(object);
  if (point) game.Tap(*point);
  return point.has_value();
}

bool Arrive(Harness& game, std::string_view scene) {
  // The limit is in game time. Offers are looked for on every step, since one may appear at any
  // moment and cover what is to be tapped next.
  for (const float end = game.Time() + kLongestWait; game.Time() < end; game.Step()) {
    if (game.SceneName() == scene && !GameProbe::IsLoading()) return true;
    TapIfReachable(game, OfferCloseButton());
  }
  return false;
}

void Append(nlohmann::json& preferences, GameId game, const char* list) {
  const std::string key = EnumName(game.location) + list;
  // The list is one string of numbers with spaces between: adding 3 to an empty one gives "3", and
  // adding 5 then gives "3 5".
  const std::string before = preferences.value(key, "");
  preferences[key] = before + (before.empty() ? "" : " ") + std::to_string(static_cast<int>(game.type));
}

}  // namespace

std::string Journey::UnlockedUpTo(std::string_view scene) {
  nlohmann::json preferences = nlohmann::json::object();
  for (GameId game = kFirstGame;; game = UnlockChain::Next(game).value()) {
    preferences[EnumName(game.location) + "_is_location_opened"] = 1;
    Append(preferences, game, "_gametypes_opened");
    // Returning between the two appends leaves the wanted game opened but not finished. For the
    // third game of the chain, three are opened and two are finished.
    if (game == GameOf(scene)) return preferences.dump();
    Append(preferences, game, "_gametypes_finished");
  }
}

bool Journey::ChooseAge(Harness& game, Age age) {
  const char* button = age == Age::AGE_FIVE_PLUS ? "Ages/FivePlus" : "Ages/TwoPlus";
  return Arrive(game, "MainMenu") && TapIfReachable(game, World::Get(button)) && Arrive(game, "LevelSelection");
}

bool Journey::Enter(Harness& game, std::string_view scene) {
  // The steps stop at the first failure, so the star is looked up only once the map is there.
  return Arrive(game, "LevelSelection") && TapIfReachable(game, StarOf(scene)) && Arrive(game, scene);
}

Object& Journey::StarOf(std::string_view scene) {
  return World::Get("Map").Get<LevelSelectionController>().GetStar(GameOf(scene));
}
