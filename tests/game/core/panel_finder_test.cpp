/*
 * Runs the same scenarios on FairFind and BeachFind, so a rule checked here must hold in both
 * scenes. A test comes in over the map or opens the search directly, taps things by their kind, 0
 * to 6, and then reads stars, coins and what can still be touched. Each kind found is worth one
 * coin, which ties the expected balance to the taps made.
 */
#include "tests/support/panel_finder_test.h"

#include "engine/draw/display.h"
#include "game/core/progress/data_controller.h"
#include "tests/support/random_spots.h"

namespace {

class PanelFinders : public PanelFinderTest, public testing::WithParamInterface<std::string> {};

INSTANTIATE_TEST_SUITE_P(Scenes, PanelFinders, testing::Values("FairFind", "BeachFind"),
                         [](const auto& scene) { return scene.param; });

TEST_P(PanelFinders, AChildOfEitherAgeEarnsThreeStarsAndSevenCoins) {
  // Whatever is not FairFind counts as the beach, so a third scene in the list above needs its own
  // case here.
  const LocationType location = GetParam() == "FairFind" ? LocationType::LOCATION_FAIR : LocationType::LOCATION_BEACH;
  for (const Age age : {Age::AGE_TWO_PLUS, Age::AGE_FIVE_PLUS}) {
    ASSERT_TRUE(EnterFromTheMap(GetParam(), age));
    ASSERT_TRUE(Robot(*this, Robot::kChildsPace).Play(55));
    EXPECT_EQ(GameProbe::Stars(), 3);
    EXPECT_EQ(CoinsController::GetCoins(), 7);
    EXPECT_TRUE(DataController::GetLocationInfo(location).IsGameTypeFinished(GameType::GAME_FINDER));
  }
}

TEST_P(PanelFinders, ThingsThatFlyTogetherEndTheGameOnceAfterTheLastLanding) {
  OpenSearch(GetParam());
  for (int kind = 0; kind < 7; ++kind) {
    Tap(ThingOfKind(kind));
    // Taps the spot where the thing is right after the first tap. Seven tick sounds and seven
    // coins below show that the second tap counted for nothing.
    Tap(Camera::Main().ToScreen(ThingOfKind(kind).Position()));
  }
  ASSERT_TRUE(WaitUntil([] { return !Finder().IsSearching(); }, 5));
  for (int kind = 0; kind < 7; ++kind) EXPECT_TRUE(Kind(kind).itemLogoTarget->Child("tick").IsOn());
  EXPECT_EQ(TimesPlayed("galochka"), 7);
  ASSERT_TRUE(Robot(*this).Play(30));
  EXPECT_EQ(CoinsController::GetCoins(), 7);
}

TEST_P(PanelFinders, WhenTimeRunsOutWhatWasFoundCounts) {
  for (const auto& [found, stars] : {std::pair{0, 1}, {3, 1}, {4, 2}, {6, 3}}) {
    // Clears the coins of the round before. Otherwise the third round would end with 3 + 4 = 7
    // coins instead of 4.
    StartWithPreferences("{}");
    OpenSearch(GetParam());
    for (int kind = 0; kind < found; ++kind) Tap(ThingOfKind(kind));
    Wait(4);
    TimeController::Instance().SetLeftTime(0);
    ASSERT_TRUE(WaitUntil(GameProbe::IsPopupShowing, 2));
    // Kind 6 is left alone in each round, as at most kinds 0 to 5 are tapped, so it still lies
    // there and must no longer react.
    EXPECT_FALSE(Sight::IsTouchable(ThingOfKind(6)));
    ASSERT_TRUE(Robot(*this).Play(30));
    EXPECT_EQ(GameProbe::Stars(), stars);
    EXPECT_EQ(CoinsController::GetCoins(), found);
  }
}

TEST_P(PanelFinders, AHintComesAfterEightSecondsAndSettlesWhenSomethingElseIsFound) {
  OpenSearch(GetParam());
  const Object& hinted = ThingOfKind(6);
  // Stops just short of the eight seconds; the next wait ends at 8.5, with the hint under way.
  Wait(7.9f);
  EXPECT_EQ(hinted.Scale().x, 1);
  Wait(0.6f);
  EXPECT_GT(hinted.Scale().x, 1.5f);
  Tap(ThingOfKind(0));
  Wait(1);
  EXPECT_EQ(hinted.Scale().x, 1);
}

TEST_P(PanelFinders, EveryDealFitsTheNarrowestScreen) {
  Start();
  Display::Resize({900, 720});
  for (int deal = 0; deal < 6; ++deal) {
    OpenSearch(GetParam());
    for (const FindItemObject& kind : Finder().ObjectsToFind()) {
      ASSERT_FALSE(kind.ItemObjectsOnSceene.empty());
      for (const Handle<Object>& thing : kind.ItemObjectsOnSceene) {
        const Rect picture = thing->Get<Sprite>().Bounds();
        EXPECT_TRUE(Camera::Main().View().Contains(picture.min) && Camera::Main().View().Contains(picture.max));
      }
    }
  }
}

TEST_P(PanelFinders, RandomTapsAndBackAtAnyMomentLeaveTheNextGameClean) {
  ASSERT_TRUE(StartOnTheMap(GetParam(), Age::AGE_TWO_PLUS));
  RandomSpots anywhere(3, {0, 0}, {1280, 560});
  const auto mash = [&](int taps) {
    while (taps-- > 0) Tap(anywhere());
  };
  for (const int taps : {15, 45, 190, 240}) {
    ASSERT_TRUE(Journey::Enter(*this, GetParam()));
    // A kind found before the last press of Back must be wanted again.
    for (const FindItemObject& kind : Finder().ObjectsToFind()) EXPECT_TRUE(kind.IsWanted());
    mash(taps);
    Tap("BackButton");
  }
  ASSERT_TRUE(Journey::Enter(*this, GetParam()));
  mash(300);
  ASSERT_TRUE(Robot(*this).Play(60));
  EXPECT_EQ(GameProbe::Stars(), 3);
}

}  // namespace
