/*
 * Answers questions about the order of the games and the scenes they are played in, from two
 * constant tables. Lookups are linear searches by game or by scene, and a miss gives None, an
 * empty optional or the scene itself. PlayedIn combines two of them: CounterOf turns a kitchen
 * into its counter scene, and GameOf turns that into a game.
 */
#include "game/core/progress/unlock_chain.h"

#include <algorithm>
#include <array>

using Mirel::Scenes;

namespace {

using enum LocationType;
using enum GameType;

struct Link {
  Scenes scene;
  GameId game;
};

// The order of the rows is the order of unlocking. Each game and each scene stands here once, and
// a search takes the first match, so a repeated row would never be found and Next could not get
// past it.
constexpr auto kChain = std::to_array<Link>({
    {Scenes::CafeFeeding, {LOCATION_CAFE, GAME_FEEDER}},
    {Scenes::BeachSorter, {LOCATION_BEACH, GAME_SORTER}},
    {Scenes::FairFind, {LOCATION_FAIR, GAME_FINDER}},
    {Scenes::CircusSorter, {LOCATION_CIRCUS, GAME_SORTER}},
    {Scenes::ForestFeeding, {LOCATION_FOREST, GAME_FEEDER}},
    {Scenes::CafeSorter, {LOCATION_CAFE, GAME_SORTER}},
    {Scenes::BeachFeeding, {LOCATION_BEACH, GAME_FEEDER}},
    {Scenes::FairSorter, {LOCATION_FAIR, GAME_SORTER}},
    {Scenes::CircusFeeding, {LOCATION_CIRCUS, GAME_FEEDER}},
    {Scenes::ForestFind, {LOCATION_FOREST, GAME_FINDER}},
    {Scenes::CafeFind, {LOCATION_CAFE, GAME_FINDER}},
    {Scenes::BeachFind, {LOCATION_BEACH, GAME_FINDER}},
    {Scenes::FairFeeding, {LOCATION_FAIR, GAME_FEEDER}},
    {Scenes::CircusFind, {LOCATION_CIRCUS, GAME_FINDER}},
    {Scenes::ForestSorter, {LOCATION_FOREST, GAME_SORTER}},
});

// A game that goes on in a second scene.
struct Kitchen {
  Scenes scene;
  Scenes counter;
};

// Each counter must also be a scene in kChain, or PlayedIn would find no game for the kitchen.
constexpr auto kKitchens = std::to_array<Kitchen>({
    {Scenes::CafeCooking, Scenes::CafeSorter},
    {Scenes::CircusCooking, Scenes::CircusSorter},
    {Scenes::FairCooking, Scenes::FairSorter},
});

}  // namespace

std::vector<GameId> UnlockChain::Games() {
  // Sized beforehand, because transform writes over existing elements and does not append.
  std::vector<GameId> games(kChain.size());
  std::ranges::transform(kChain, games.begin(), &Link::game);
  return games;
}

Scenes UnlockChain::SceneOf(GameId game) {
  const auto link = std::ranges::find(kChain, game, &Link::game);
  return link == kChain.end() ? Scenes::None : link->scene;
}

std::optional<GameId> UnlockChain::GameOf(Scenes scene) {
  const auto link = std::ranges::find(kChain, scene, &Link::scene);
  if (link == kChain.end()) return std::nullopt;
  return link->game;
}

Scenes UnlockChain::CounterOf(Scenes scene) {
  const auto kitchen = std::ranges::find(kKitchens, scene, &Kitchen::scene);
  return kitchen == kKitchens.end() ? scene : kitchen->counter;
}

// For example, CafeCooking becomes CafeSorter, which gives LOCATION_CAFE with GAME_SORTER.
std::optional<GameId> UnlockChain::PlayedIn(Scenes scene) { return GameOf(CounterOf(scene)); }

std::optional<GameId> UnlockChain::Next(GameId game) {
  const auto link = std::ranges::find(kChain, game, &Link::game);
  // Covers two cases at once: the distance to the end is 0 for a game that was not found and 1 for
  // the last game. From 2 upwards there is a following row to read.
  if (kChain.end() - link < 2) return std::nullopt;
  return std::next(link)->game;
}
