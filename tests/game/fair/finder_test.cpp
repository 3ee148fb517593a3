/*
 * Tests the fair's search game at its edges: touches and the banner before, during and after the
 * search, a slowed last flight, and a crowd with no walker waiting. The shared PanelFinderTest
 * fixture does the opening and finding, and its options are set before the scene opens.
 */
#include "engine/time/frame.h"
#include "services/ads/ads_manager.h"
#include "tests/support/panel_finder_test.h"

namespace {

using FairFinder = PanelFinderTest;

TEST_F(FairFinder, TouchesAndTheBannerWaitForTheSearch) {
  options.platform = Platform::Android;
  Open("FairFind");
  Wait(2);
  Tap(ThingOfKind(1));
  EXPECT_TRUE(Kind(1).IsWanted());
  EXPECT_FALSE(Mirel::AdsManager::GetBannerVisible());

  ASSERT_TRUE(WaitUntil([] { return Finder().IsSearching(); }));
  Tap(ThingOfKind(1));
  Tap(ThingOfKind(5));
  EXPECT_EQ(TimesPlayed("barry_tap"), 1);
  EXPECT_EQ(TimesPlayed("bank_tap"), 1);
  EXPECT_TRUE(Mirel::AdsManager::GetBannerVisible());

  TimeController::Instance().SetLeftTime(0);
  Wait(0.2f);
  EXPECT_FALSE(Mirel::AdsManager::GetBannerVisible());
}

// Flights run on game time, which the developers' time-scale slider can slow down.
TEST_F(FairFinder, ASlowedLastFlightStillEndsTheGameWhenItLands) {
  OpenSearch("FairFind");
  for (int kind = 0; kind < 6; ++kind) Tap(ThingOfKind(kind));
  Frame::SetTimeScale(0.5f);
  Tap(ThingOfKind(6));
  const bool ended = WaitUntil([] { return !Finder().IsSearching(); }, 10);
  // The scale is put back before the result is checked, so that neither outcome leaves the slow
  // time behind.
  Frame::SetTimeScale(1);
  EXPECT_TRUE(ended);
}

TEST_F(FairFinder, WithEveryWalkerOutTheCrowdSkipsATurnAndGoesOn) {
  Open("FairFind");
  const Object& waiting = World::Get("Crowd/walkers");
  for (const Handle<Object>& walker : waiting.Children()) walker->Destroy();
  // A count of 1 means that a walker has come back to the emptied line, and the following 0 that
  // it was sent out again.
  ASSERT_TRUE(WaitUntil([&] { return waiting.ChildCount() == 1; }));
  EXPECT_TRUE(WaitUntil([&] { return waiting.ChildCount() == 0; }, 4));
}

}  // namespace
