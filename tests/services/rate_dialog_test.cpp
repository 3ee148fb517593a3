/*
 * Finishes mini-games and checks when the rating dialog follows, which answer is counted and where
 * the player ends up. Begin starts from given preferences, FinishGame closes one game and tells
 * whether the dialog's scene came up, and FinishFourGames goes on to the game after which it is
 * due. Answers are read from three counters in the preferences and from the links that were
 * opened.
 */
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/pressable.h"
#include "game/core/hud/pop_up_controller.h"
#include "game/core/progress/unlock_chain.h"
#include "services/rate/rate_me_module.h"
#include "services/rate/rate_me_offer.h"
#include "tests/robots/robot.h"
#include "tests/services/services_test.h"

using namespace Mirel;
using testing::ElementsAre;

namespace {

class RateDialogTest : public ServicesTest {
 protected:
  void Begin(std::string_view preferences = "{}") {
    StartWithPreferences(preferences);
    // Far longer than these tests wait, so that no interstitial gets between a game and the map.
    Mediation().interstitial_interval = 10'000;
    // Clears the record of calls, so that the links opened in one case of a loop are not counted
    // in the next.
    TakeEvents();
  }

  // Whether the dialog comes on the way to the map.
  bool FinishGame(std::string_view scene = "BeachFeeding") {
    Open(scene);
    PopUpController::Instance().ShowPopUpMenu(1);
    // Waits for the loading to end too, so that the name read below is that of the scene where the
    // way has led.
    EXPECT_TRUE(WaitUntil([&] { return SceneName() != scene && !SceneLoader::IsLoadingLevel(); }));
    return SceneName() == "RateMeScene";
  }

  bool FinishFourGames() {
    // The first three games must never bring the dialog. Whether the fourth does is left to the
    // caller, as some tests expect that it does not.
    for (int game = 1; game < 4; ++game) EXPECT_FALSE(FinishGame()) << game;
    return FinishGame();
  }

  // Positive, negative, closed.
  static std::vector<int> Counts() {
    return {Preferences::GetInt("RateMeModule:positive"), Preferences::GetInt("RateMeModule:negative"),
            Preferences::GetInt("RateMeModule:closed")};
  }
};

TEST_F(RateDialogTest, ItFollowsTheFourthAndTheEighthPopUpIfEnoughTimeHasPassed) {
  for (const bool patient : {true, false}) {
    Begin();
    ASSERT_TRUE(FinishFourGames());
    EXPECT_TRUE(Robot(*this).Play(3));
    EXPECT_THAT(Counts(), ElementsAre(0, 0, 1));
    if (patient) Wait(500);
    // Four more games make the dialog due again, but only for the player who let 500 seconds pass;
    // for the other the eighth pop-up leads straight on.
    EXPECT_EQ(FinishFourGames(), patient);
  }
}

TEST_F(RateDialogTest, TheFirstAnswerCountsOnceAndLeadsOnToTheMap) {
  // Five stars count without Rate, and Rate does nothing before a star is given. One star given
  // right after five turns the answer negative. Three stars followed by Close count as closed, and
  // the five stars that come too late change nothing.
  const std::pair<std::vector<std::string>, std::vector<int>> cases[] = {
      {{"Five/Star"}, {1, 0, 0}},
      {{"Four/Star", "Close", "Close", "Rate", "Five/Star"}, {1, 0, 0}},
      {{"Rate", "Two/Star", "Rate", "Rate", "Close"}, {0, 1, 0}},
      {{"Five/Star", "One/Star"}, {0, 1, 0}},
      {{"Three/Star", "Close", "Five/Star"}, {0, 0, 1}}};
  for (const auto& [taps, counts] : cases) {
    SCOPED_TRACE(testing::PrintToString(taps));
    Begin();
    ASSERT_TRUE(FinishFourGames());
    // Not by touch, so that no cover stops the later ones.
    for (const std::string& tap : taps) {
      Pressable& target = World::Get("RateDialog/" + tap).Get<Pressable>();
      // Controls that the dialog has switched off are passed over, as a player could not press
      // them either.
      if (!target.IsInteractable()) continue;
      target.Pressed.Raise();
      target.Click();
    }
    Wait(4);
    EXPECT_EQ(SceneName(), "LevelSelection");
    // Only a positive answer opens the store, and does so once.
    EXPECT_EQ(std::ssize(Calls("link", "open")), counts[0]);
    // The counts have to be stored by now, since a killed game gets no chance to save them on its
    // way out.
    KillAndRestart();
    EXPECT_EQ(Counts(), counts);
  }
}

// A star given just before its scene is left must not act on in the next one.
TEST_F(RateDialogTest, AStarGivenAsItsSceneIsLeftCountsForNothing) {
  Begin();
  ASSERT_TRUE(FinishFourGames());
  Pressable& star = World::Get("RateDialog/Five/Star").Get<Pressable>();
  star.Pressed.Raise();
  star.Click();
  Open("BeachFeeding");
  // Long enough for an answer still under way to take effect, if leaving the scene had not ended
  // it.
  Wait(3);
  EXPECT_EQ(SceneName(), "BeachFeeding");
  EXPECT_THAT(Counts(), ElementsAre(0, 0, 0));
  EXPECT_TRUE(Calls("link", "open").empty());
}

TEST_F(RateDialogTest, ItSpeaksThePlayersLanguageAndLightsTheStarsUpToTheTouchedOne) {
  options.language = "Russian";
  Begin();
  ASSERT_TRUE(FinishFourGames());
  EXPECT_THAT(Sounds(), testing::Contains("rateme_Russian"));
  EXPECT_THAT(World::Get("RateDialog/Text").Get<Label>().Text(), testing::StartsWith("Дорогие"));

  Tap("RateDialog/Two/Star");
  const auto isLit = [](const std::string& star) { return World::Get(star + "/Star").Get<Image>().Alpha() == 1; };
  EXPECT_TRUE(isLit("One") && isLit("Two"));
  EXPECT_FALSE(isLit("Three"));
  Tap("RateDialog/Rate");
  EXPECT_THAT(Counts(), ElementsAre(0, 1, 0));
}

TEST_F(RateDialogTest, WithoutItsSceneItCoversTheRunningOneAndThenRestsAMinute) {
  using RateMePlugin::RateMeModule::ShowDialogue;
  options.platform = Platform::Ios;
  Begin();
  // The banner needs the manager, and the checks below watch it go and come back.
  Wait(kUntilManager);
  ASSERT_TRUE(ShowDialogue(true, false, false));
  EXPECT_FALSE(Shows("AdBanner"));
  Tap("RateDialog/Five/Star");
  Wait(1.1f);
  EXPECT_THAT(Calls("link", "open"), ElementsAre(testing::HasSubstr("/app/id1000000002")));
  EXPECT_EQ(SceneName(), "MainMenu");
  EXPECT_FALSE(Shows("RateDialog"));
  EXPECT_TRUE(Shows("AdBanner"));

  EXPECT_FALSE(ShowDialogue(true, false, false));
  Wait(60);
  // The five stars given above do not prevent this, although one positive answer is enough to end
  // the offers after games.
  EXPECT_TRUE(ShowDialogue(true, false, false));
}

TEST_F(RateDialogTest, ItIsNotOfferedAfterEnoughAnswersNorOfflineNorOnTheDesktop) {
  // One positive, two negative or three closed answers are enough. Each kind is counted by itself:
  // the last case has three answers in all, yet reaches no limit.
  const std::pair<const char*, bool> cases[] = {{R"({"RateMeModule:positive": 1})", false},
                                                {R"({"RateMeModule:negative": 2})", false},
                                                {R"({"RateMeModule:closed": 3})", false},
                                                {R"({"RateMeModule:negative": 1, "RateMeModule:closed": 2})", true}};
  for (const auto& [preferences, offered] : cases) {
    Begin(preferences);
    EXPECT_EQ(FinishFourGames(), offered) << preferences;
  }
  // Each pair breaks one condition only: a phone without a connection, and a desktop with one.
  for (const auto& [platform, online] : {std::pair(Platform::Ios, false), std::pair(Platform::Linux, true)}) {
    options.platform = platform;
    options.online = online;
    Begin();
    EXPECT_FALSE(FinishFourGames());
  }
}

TEST(RateMeOfferTest, ItMayFollowEveryGameOfTheChainAndNoKitchen) {
  std::set<std::string> games;
  for (const GameId game : UnlockChain::Games()) games.insert(EnumName(UnlockChain::SceneOf(game)));
  // Comparing whole sets catches both a game of the chain that the offer leaves out and a scene
  // that does not belong in it.
  EXPECT_EQ(RateMePlugin::RateMeOffer().ScenesList(), games);
}

TEST_F(RateDialogTest, APostponedDialogNeverComesBetweenACounterAndItsKitchen) {
  Begin();
  // The dialog falls due with the fourth of these, but may not follow a kitchen, so it stays
  // pending.
  for (int game = 0; game < 4; ++game) EXPECT_FALSE(FinishGame("FairCooking"));
  // Going back and forth between counter and kitchen must not release the pending dialog; the way
  // to the map below does.
  for (const char* scene : {"CircusSorter", "CircusCooking", "CircusSorter"}) {
    Open(scene);
    EXPECT_EQ(SceneName(), scene);
  }
  Open("LevelSelection");
  EXPECT_EQ(SceneName(), "RateMeScene");
}

}  // namespace
