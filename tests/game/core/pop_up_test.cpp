#include "tests/game/core/hud_test.h"

#include "engine/content/content.h"
#include "game/core/progress/unlock_chain.h"

namespace {

using PopUpTest = HudTest;

DataController::LocationInfo& InfoOf(GameId game) { return DataController::GetLocationInfo(game.location); }

TEST_F(PopUpTest, EachGameOpensTheNextOfTheChain) {
  const std::vector<std::string> chain{"CafeFeeding", "BeachSorter",  "FairFind",    "CircusCooking", "ForestFeeding",
                                       "CafeCooking", "BeachFeeding", "FairCooking", "CircusFeeding", "ForestFind",
                                       "CafeFind",    "BeachFind",    "FairFeeding", "CircusFind",    "ForestSorter"};
  for (const std::string& name : chain) {
    GameHud& hud = OpenGame(name);
    const Mirel::Scenes scene = *EnumNamed<Mirel::Scenes>(name);
    const GameId game = *UnlockChain::GameOf(UnlockChain::CounterOf(scene));
    EXPECT_EQ(InfoOf(game).IsGameTypeOpen(game.type), name != chain.front()) << name;
    EXPECT_FALSE(InfoOf(game).IsGameTypeFinished(game.type)) << name;
    PopUpController::SetRateMeShownOnLastCounter(true);
    hud.Finish(1);
    hud.Finish(2);
    EXPECT_TRUE(InfoOf(game).IsGameTypeFinished(game.type)) << name;
    EXPECT_EQ(DataController::LastFinishedScene(), scene);
    EXPECT_FALSE(PopUpController::rateMeShownOnLastCounter());
  }
  EXPECT_EQ(PopUpController::timesShown(), 15);
  EXPECT_FALSE(InfoOf({}).IsGameTypeOpen(GameType::GAME_FEEDER)) << "the last game opens nothing";
}

TEST_F(PopUpTest, LeavesWhenItsStarsHaveBeenSeen) {
  struct Case {
    int asked;
    bool pays;
    int shown;
    float seconds;
  };
  for (const Case each : {Case{3, false, 3, 5.7f}, {0, false, 0, 4.1f}, {5, false, 3, 5.7f}, {2, true, 2, 2.4f}}) {
    SCOPED_TRACE(each.asked);
    GameHud& hud = OpenGame("CafeFind", {.payForScene = each.pays});
    TakeEvents();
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
    EXPECT_EQ(Coins(), 7 * round);
  }
}

TEST_F(PopUpTest, WithoutARewardItStillCollectsWhatLiesOnTheTable) {
  StartWithPreferences(R"({"age_rating": 1})");
  GameHud& hud = OpenGame("CircusSorter", {.payForScene = true});
  hud.StartTimer(60);
  Wallet().PutCoinOnTable({0, 0}, 2, {});
  Wait(2);
  hud.Finish(1, 0);
  ASSERT_TRUE(WaitForScene("LevelSelection"));
  EXPECT_EQ(Coins(), 2);
}

TEST_F(PopUpTest, BackAtAnyMomentLeavesTheNextGameAlone) {
  for (const float moment : {0.f, 1.2f, 3.f, 5.6f}) {
    SCOPED_TRACE(moment);
    OpenGame("CafeFind").Finish(3);
    Wait(moment);
    Tap("BackButton");
    ASSERT_TRUE(WaitForScene("LevelSelection"));
    EXPECT_FALSE(Wallet().IsRunning() || Timer().IsRunning() || PopUpController::IsShowing());
    OpenGame("BeachSorter");
    Wait(7);
    EXPECT_EQ(SceneName(), "BeachSorter");
    EXPECT_FALSE(World::Get("PopUpController/Panel").IsActive());
  }
}

TEST_F(PopUpTest, ThePracticeGamePlaysThroughAndIsKeptAfterAKill) {
  WriteContent("CircusFind.scene.yaml", "- {name: Game, template: practice/practice_game}");
  StartWithPreferences(R"({"age_rating": 1, "coins_count": 10})");
  Open("CircusFind");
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
  EXPECT_EQ(Coins(), 16);
  EXPECT_TRUE(InfoOf({LocationType::LOCATION_FOREST}).IsGameTypeOpen(GameType::GAME_SORTER));
}

}  // namespace
