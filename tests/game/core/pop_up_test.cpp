/*
 * Checks the order in which games unlock and the pop-up that ends a game. The chain tests hold the
 * scenes of the enum against UnlockChain, where a kitchen belongs to the game of its counter. The
 * pop-up tests open a game with its HUD, call Finish on it, and follow what comes of it: stars,
 * coins, stored progress, the next game opened and the way back to LevelSelection.
 */
#include "tests/game/core/hud_test.h"

#include "engine/content/content.h"
#include "engine/ui/image.h"
#include "game/core/map/free_games.h"
#include "game/core/progress/unlock_chain.h"

namespace {

using PopUpTest = HudTest;
// The real content, in place of the bare scenes of HudTest.
using UnlockChainTest = MiniGameTest;

using Mirel::Scenes;

// Gives a reference to the stored record, so a read after Finish sees the change. The record
// covers the whole location, which is why callers still pass the game's type.
DataController::LocationInfo& InfoOf(GameId game) { return DataController::GetLocationInfo(game.location); }

// Where the game ends: in its kitchen, if it has one.
Scenes LastSceneOf(GameId game) {
  for (const Scenes scene : EnumValues<Scenes>()) {
    // A scene that is played in this game without being its own scene is the kitchen: CafeCooking
    // for the game of CafeSorter. A game with no such scene falls through to its own.
    if (scene != UnlockChain::SceneOf(game) && UnlockChain::PlayedIn(scene) == game) return scene;
  }
  return UnlockChain::SceneOf(game);
}

TEST_F(UnlockChainTest, TheFifteenGamesKeepTheirOrderAndAKitchenCountsAsItsCounter) {
  const std::vector<std::string> fifteen{"CafeFeeding", "BeachSorter",  "FairFind",    "CircusSorter",  "ForestFeeding",
                                         "CafeSorter",  "BeachFeeding", "FairSorter",  "CircusFeeding", "ForestFind",
                                         "CafeFind",    "BeachFind",    "FairFeeding", "CircusFind",    "ForestSorter"};
  std::vector<std::string> chain;
  for (const GameId game : UnlockChain::Games()) {
    const std::string scene = EnumName(UnlockChain::SceneOf(game));
    // Other games in the chain are passed over, so this pins the relative order of the fifteen and
    // leaves room for more between them. A game that dropped out makes the list shorter and fails
    // the comparison.
    if (std::ranges::count(fifteen, scene) > 0) chain.push_back(scene);
  }
  EXPECT_EQ(chain, fifteen);
  EXPECT_EQ(UnlockChain::Games().front(), kFirstGame);
  EXPECT_EQ(UnlockChain::Games().back(), kLastGame);
  for (const auto& [kitchen, counter] : {std::pair{Scenes::CafeCooking, Scenes::CafeSorter},
                                         {Scenes::CircusCooking, Scenes::CircusSorter},
                                         {Scenes::FairCooking, Scenes::FairSorter}}) {
    EXPECT_EQ(UnlockChain::PlayedIn(kitchen), UnlockChain::GameOf(counter));
  }
  // A menu belongs to no game, and callers must be ready for the empty result.
  EXPECT_EQ(UnlockChain::PlayedIn(Scenes::LevelSelection), std::nullopt);
}

// A game that is missing from the chain is on no star, so the child never reaches it, and no test over every game plays
// it: the menus are the only scenes that may open the game's HUD without a place in the chain.
TEST_F(UnlockChainTest, EveryScenePlayedWithTheHudIsInTheChain) {
  Start();
  for (const Scenes scene : EnumValues<Scenes>()) {
    const std::string name = EnumName(scene);
    // Passes over the scenes that have their place already and the enum values for which there is
    // no scene content to open.
    if (UnlockChain::PlayedIn(scene) || !Content::FindScene(name)) continue;
    Open(name);
    Wait(1);
    EXPECT_THAT(World::All<GameHud>(), testing::IsEmpty())
        << name << " is a game, and it is in no line of the unlock chain: add it to kChain (a kitchen to kKitchens) "
        << "in game/core/progress/unlock_chain.cpp";
  }
}

// Without its own picture, the pop-up would show the plain one. A kitchen shows its counter's.
TEST_F(PopUpTest, EachGameShowsItsOwnPictureInTheFrame) {
  for (const Scenes scene : EnumValues<Scenes>()) {
    const std::optional<GameId> game = UnlockChain::PlayedIn(scene);
    if (!game) continue;
    const std::string counter = EnumName(UnlockChain::CounterOf(scene));
    OpenGame(EnumName(scene));
    const PictureRef& shown = World::Get("PopUpController/Panel/Stand/Picture").Get<Image>().Shown();
    // Must stop the test here, since the lines below read the picture through this reference.
    ASSERT_TRUE(shown);
    // Turns LOCATION_FAIR into "fair", the folder that the failure message points to.
    const std::string location = Text::Lower(EnumName(game->location).substr(std::string_view("LOCATION_").size()));
    // Bounds are in world units of a hundred pixels, so the size check that follows compares 570
    // by 380 as 5.7 by 3.8.
    EXPECT_EQ(shown->Name(), counter) << EnumName(scene) << " has no picture for the pop-up: draw content/" << location
                                      << "/resources/Game/ScenesImages/" << counter << ".svg, 570 by 380";
    // The frame is 570 by 380 and keeps the picture's shape, so another shape would leave a gap in it.
    EXPECT_LT(glm::distance(shown->Bounds().Size(), Vec2(5.7f, 3.8f)), 0.01f) << counter << ".svg is not 570 by 380";
  }
}

TEST_F(PopUpTest, EachGameOpensTheNextOfTheChain) {
  const std::vector<GameId> chain = UnlockChain::Games();
  for (const GameId game : chain) {
    const Scenes scene = LastSceneOf(game);
    SCOPED_TRACE(EnumName(scene));
    GameHud& hud = OpenGame(EnumName(scene));
    // The turn before this one finished the preceding game and thereby opened this one. Nothing
    // has opened the first game of the chain, so its flag is still unset. The loop therefore has
    // to follow the order of the chain.
    EXPECT_EQ(InfoOf(game).IsGameTypeOpen(game.type), game != chain.front());
    EXPECT_FALSE(InfoOf(game).IsGameTypeFinished(game.type));
    // Raised by hand so that the check at the end of the turn can see Finish take it back.
    PopUpController::SetRateMeShownOnLastCounter(true);
    hud.Finish(1);
    // A second Finish must be ignored. The count after the loop shows it, with one pop-up for each
    // game in the chain.
    hud.Finish(2);
    EXPECT_TRUE(InfoOf(game).IsGameTypeFinished(game.type));
    // The scene itself is remembered, not its game: a game ended in CafeCooking is stored as
    // CafeCooking, not as CafeSorter.
    EXPECT_EQ(DataController::LastFinishedScene(), scene);
    EXPECT_FALSE(PopUpController::rateMeShownOnLastCounter());
  }
  EXPECT_EQ(PopUpController::timesShown(), static_cast<int>(chain.size()));
  EXPECT_FALSE(InfoOf({}).IsGameTypeOpen(GameType::GAME_FEEDER)) << "the last game opens nothing";
}

TEST_F(PopUpTest, LeavesWhenItsStarsHaveBeenSeen) {
  struct Case {
    int asked;
    bool pays;
    int shown;
    float seconds;
  };
  // Five stars asked for are shown as three and take as long as three. With none the pop-up still
  // stays for 4.1 seconds.
  for (const Case each : {Case{3, false, 3, 5.7f}, {0, false, 0, 4.1f}, {5, false, 3, 5.7f}, {2, true, 2, 2.4f}}) {
    SCOPED_TRACE(each.asked);
    GameHud& hud = OpenGame("CafeFind", {.payForScene = each.pays});
    TakeEvents();
    // The scenes that do not pay are offered four coins and the one that pays is offered none, so
    // the balance after the loop must still be zero.
    hud.Finish(each.asked, each.pays ? 0 : 4);
    EXPECT_TRUE(PopUpController::IsShowing());
    EXPECT_NEAR(TimeUntil(GameProbe::IsLoading), each.seconds, 0.12f);
    EXPECT_FALSE(PopUpController::IsShowing());
    EXPECT_EQ(TimesPlayed("zvezdochki"), each.shown);
    EXPECT_TRUE(WaitForScene("LevelSelection"));
  }
  EXPECT_EQ(Coins(), 0);
}

TEST_F(PopUpTest, CoinsFromThePlayDoNotPassForTheReward) {
  StartWithPreferences(R"({"age_rating": 1})");
  for (int round = 1; round <= 2; ++round) {
    GameHud& hud = OpenGame("CircusSorter", {.payForScene = true});
    Wallet().ReceiveMoney({0, 0}, 4);
    hud.Finish(1, 3);
    ASSERT_TRUE(WaitForScene("LevelSelection"));
    // Four coins from the play and three of reward make 7 a round, so 14 after the second. If the
    // four were taken for the reward, the sum would fall short.
    EXPECT_EQ(Coins(), 7 * round);
  }
}

TEST_F(PopUpTest, WithoutARewardItStillCollectsWhatLiesOnTheTable) {
  StartWithPreferences(R"({"age_rating": 1})");
  GameHud& hud = OpenGame("CircusSorter", {.payForScene = true});
  hud.StartTimer(60);
  Wallet().PutCoinOnTable({0, 0}, 2, {});
  Wait(2);
  // The reward is zero, yet the two coins on the table have to reach the balance before the map
  // loads.
  hud.Finish(1, 0);
  ASSERT_TRUE(WaitForScene("LevelSelection"));
  EXPECT_EQ(Coins(), 2);
}

TEST_F(PopUpTest, BackAtAnyMomentLeavesTheNextGameAlone) {
  // Three stars in CafeFind leave by themselves after about 5.7 seconds, so the last moment
  // presses Back just before that.
  for (const float moment : {0.f, 1.2f, 3.f, 5.6f}) {
    SCOPED_TRACE(moment);
    OpenGame("CafeFind").Finish(3);
    Wait(moment);
    Tap("BackButton");
    ASSERT_TRUE(WaitForScene("LevelSelection"));
    EXPECT_FALSE(Wallet().IsRunning() || Timer().IsRunning() || PopUpController::IsShowing());
    OpenGame("BeachSorter");
    // Longer than the whole pop-up lasts, so a step left over from the game before would have
    // changed the scene or shown the panel by now.
    Wait(7);
    EXPECT_EQ(SceneName(), "BeachSorter");
    EXPECT_FALSE(World::Get("PopUpController/Panel").IsActive());
  }
}

TEST_F(PopUpTest, ThePracticeGamePlaysThroughAndIsKeptAfterAKill) {
  // Puts the practice game under the name of a scene that has its place in the chain, which the
  // search for the next game at the end depends on.
  WriteContent("CircusFind.scene.yaml", "- {name: Game, template: practice/practice_game}");
  StartWithPreferences(R"({"age_rating": 1, "coins_count": 10})");
  Open("CircusFind");
  // Taken before the first tap. The comparison after the coins are out then proves that no picture
  // had to be loaded during play.
  const std::vector<PictureRef> loadedWithTheScene = Content::PicturesInUse();

  Wait(4.5f);
  EXPECT_EQ(std::ranges::count_if(World::All<Sprite>(),
                                  [](auto each) { return each->IsRunning() && each->Self().Name() == "hand"; }),
            1);
  for (const char* treat : {"first", "second", "third"}) Tap(treat);
  EXPECT_EQ(GameProbe::Stars(), 3);
  Wait(3);
  EXPECT_EQ(Wallet().CoinsOnTable().size(), 6);
  EXPECT_THAT(Content::PicturesInUse(), testing::IsSubsetOf(loadedWithTheScene));
  for (const Handle<Coin>& coin : World::All<Coin>()) Tap(coin->Self());
  ASSERT_TRUE(WaitForScene("LevelSelection"));

  KillAndRestart();
  // The ten stored coins and the six picked up from the table, read back after the kill.
  EXPECT_EQ(Coins(), 16);
  const GameId next = UnlockChain::Next(*UnlockChain::GameOf(Scenes::CircusFind)).value();
  EXPECT_TRUE(InfoOf(next).IsGameTypeOpen(next.type));
}

}  // namespace
