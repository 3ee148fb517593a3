/*
 * Covers what the beach finder adds to the shared finder fixture: which game it unlocks, how a
 * second thing of a kind already found is refused, and which finds are paid when the time ends.
 */
#include "game/core/progress/data_controller.h"
#include "tests/support/panel_finder_test.h"

namespace {

using BeachFinder = PanelFinderTest;

TEST_F(BeachFinder, FinishingOpensTheFairsFeedingGame) {
  StartWithPreferences(Journey::UnlockedUpTo("BeachFind"));
  const auto& fair = DataController::GetLocationInfo(LocationType::LOCATION_FAIR);
  ASSERT_TRUE(Journey::ChooseAge(*this, Age::AGE_TWO_PLUS));
  ASSERT_TRUE(Journey::Enter(*this, "BeachFind"));
  EXPECT_FALSE(fair.IsGameTypeOpen(GameType::GAME_FEEDER));
  ASSERT_TRUE(Robot(*this).Play(60));
  EXPECT_TRUE(fair.IsGameTypeOpen(GameType::GAME_FEEDER));
}

TEST_F(BeachFinder, ASecondThingOfAKindIsRefusedAndStays) {
  OpenSearch("BeachFind");
  Wait(6);
  const FindItems& kinds = Finder().ObjectsToFind();
  const auto kind = std::ranges::find_if(kinds, [](const auto& each) { return each.ItemObjectsOnSceene.size() > 1; });
  ASSERT_NE(kind, kinds.end());
  Object& second = *kind->ItemObjectsOnSceene[1];

  // While the first is in the air, and after it has landed.
  Tap(*kind->ItemObjectsOnSceene[0]);
  Tap(second);
  Wait(3);
  Tap(second);
  Wait(0.4f);
  // A refused thing swells for a moment and must be back at its exact size a second later, still
  // touchable.
  EXPECT_GT(second.Scale().x, 1.1f);
  Wait(1);
  EXPECT_EQ(second.Scale().x, 1);
  EXPECT_TRUE(Sight::IsTouchable(second));
  // Three taps on things give three taps of sand but a single find, and the two refusals together
  // bring one spoken remark.
  EXPECT_EQ(TimesPlayed("sand_tap"), 3);
  EXPECT_EQ(TimesPlayed("galochka"), 1);
  EXPECT_EQ(TimesPlayed("zb-47") + TimesPlayed("zb-117"), 1);
}

TEST_F(BeachFinder, AThingThatLandsAfterTheTimeIsNotPaid) {
  OpenSearch("BeachFind");
  for (int kind = 0; kind < 6; ++kind) Tap(ThingOfKind(kind));
  // Long enough for the six things to land. The seventh is still in the air when the clock, cut to
  // 0.2 seconds, runs out, so six coins are paid and not seven.
  Wait(3);
  Tap(ThingOfKind(6));
  TimeController::Instance().SetLeftTime(0.2f);
  ASSERT_TRUE(Robot(*this).Play(30));
  EXPECT_EQ(CoinsController::GetCoins(), 6);
}

}  // namespace
