/*
 * Plays the circus package hunt from the map to the result popup and back, checking the counter,
 * gauge, clock, stars and coins on the way. Begin starts from the map and ends in EnterACleanGame,
 * which some tests call again after a finished game to show that nothing was carried over. The
 * static helpers look the scene up afresh on each call, so their answers change as packages are
 * tapped.
 */
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/circus/finder/circus_find_controller.h"
#include "game/core/hud/time_controller.h"
#include "game/core/progress/coins_controller.h"
#include "game/core/progress/data_controller.h"
#include "tests/robots/journey.h"
#include "tests/robots/robot.h"
#include "tests/support/mini_game_test.h"
#include "tests/support/random_spots.h"

namespace {

using testing::Contains;
using testing::IsEmpty;

class PackageFinderTest : public MiniGameTest {
 protected:
  void Begin(Age age = Age::AGE_TWO_PLUS) {
    ASSERT_TRUE(StartOnTheMap("CircusFind", age));
    EnterACleanGame();
  }

  // Entry must show no package at first. The waiting ends at the first touchable one, so the full
  // count of 15 is read half a second later.
  void EnterACleanGame() {
    ASSERT_TRUE(Journey::Enter(*this, "CircusFind"));
    EXPECT_THAT(Litter(), IsEmpty());
    ASSERT_TRUE(WaitUntil([] { return !Litter().empty(); }, 5));
    Wait(0.5f);
    EXPECT_EQ(Litter().size(), 15);
    EXPECT_EQ(CountText(), "15");
    EXPECT_EQ(Gauge(), 0);
    EXPECT_GT(GameProbe::TimeLeft(), 59);
  }

  static std::vector<Handle<Object>> Litter() { return Sight::AllTouchable(Sight::Named("circus_package")); }
  static std::string CountText() { return World::Get("circus_package_logo/count").Get<Label>().Text(); }
  static float Gauge() { return World::Get("Bin/gauge/fill").Get<Image>().Amount(); }

  // Size alone tells a hinted package from the rest: one that is still growing below 1.2 does not
  // count yet, and without a match the handle is empty.
  static Handle<Object> Hinted() {
    return Sight::FirstTouchable(
        [](const Object& each) { return Sight::Named("circus_package")(each) && each.Scale().x > 1.2f; });
  }

  void PickUp(int count) {
    // The list is fetched again for each tap, so index 0 has to be a package that was not taken
    // yet; at(0) throws if fewer than count are left.
    for (int i = 0; i < count; ++i) Tap(*Litter().at(0));
    Wait(6);
  }
};

TEST_F(PackageFinderTest, AChildOfEitherAgeFinishesWithThreeStarsAndFifteenCoins) {
  for (const Age age : {Age::AGE_TWO_PLUS, Age::AGE_FIVE_PLUS}) {
    Begin(age);
    // Held by reference, so the check after the game reads the updated record.
    const auto& circus = DataController::GetLocationInfo(LocationType::LOCATION_CIRCUS);
    ASSERT_FALSE(circus.IsGameTypeFinished(GameType::GAME_FINDER));
    ASSERT_TRUE(Robot(*this, Robot::kChildsPace).PlayUntil(GameProbe::IsPopupShowing, 45));
    EXPECT_NEAR(Gauge(), 0.99f, 0.001f);
    ASSERT_TRUE(Robot(*this).Play(30));
    EXPECT_EQ(GameProbe::Stars(), 3);
    EXPECT_EQ(CoinsController::GetCoins(), 15);
    EXPECT_TRUE(circus.IsGameTypeFinished(GameType::GAME_FINDER));
    EnterACleanGame();
  }
}

TEST_F(PackageFinderTest, StarsFollowTheShareFound) {
  // With 15 packages, 4 found give one star, 5 (exactly a third) give two, and 14 still give two.
  // The third star needs all of them, and finding nothing earns none.
  for (const auto& [found, stars] : {std::pair{0, 0}, {1, 1}, {4, 1}, {5, 2}, {14, 2}, {15, 3}}) {
    EXPECT_EQ(CircusFindController::SetStarsCount(found, 15), stars) << found;
  }
}

TEST_F(PackageFinderTest, FifteenPackagesInTheAirAtOnceWinTheGameAndOnlyTheFirstIsPraised) {
  Begin();
  PickUp(15);
  EXPECT_EQ(CountText(), "0");
  EXPECT_EQ(TimesPlayed("zb-52"), 1);
  EXPECT_TRUE(WaitUntil(GameProbe::IsPopupShowing, 1));
  EXPECT_EQ(GameProbe::Stars(), 3);
}

TEST_F(PackageFinderTest, AnIdleChildIsInstructedAndReachesTheMapWithoutAStar) {
  Begin();
  ASSERT_TRUE(ReachesTheMap(80));
  EXPECT_THAT(Sounds(), Contains("zb-51"));
  EXPECT_EQ(GameProbe::Stars(), 0);
  EXPECT_EQ(CoinsController::GetCoins(), 0);
}

TEST_F(PackageFinderTest, FindsAfterTheTimeIsOverEarnNothing) {
  Begin();
  PickUp(9);
  // The nine have landed, while the other six are tapped just before the clock is set to zero. Had
  // those counted, the result would be 15 coins and three stars instead of 9 and two.
  for (const Handle<Object>& package : Litter()) Tap(*package);
  TimeController::Instance().SetLeftTime(0);
  ASSERT_TRUE(Robot(*this).Play(30));
  EXPECT_EQ(GameProbe::Stars(), 2);
  EXPECT_EQ(CoinsController::GetCoins(), 9);
}

TEST_F(PackageFinderTest, AToyPutsOffTheHintAndAHintedPackageStillFitsTheBin) {
  Begin();
  Wait(8);
  Tap("elephant");
  // The toy is tapped after 8 idle seconds and starts the wait anew: no hint for 7.9 seconds, then
  // one within the next half second.
  EXPECT_FALSE(WaitUntil([] { return bool(Hinted()); }, 7.9f));
  EXPECT_EQ(CountText(), "15");
  ASSERT_TRUE(WaitUntil([] { return bool(Hinted()); }, 0.5f));

  // The reference is kept because Hinted stops finding the package once its scale is back to 1.
  Object& package = *Hinted();
  Tap(package);
  Wait(1.2f);
  EXPECT_NEAR(package.Scale().x, 1, 0.01f);
  EXPECT_LT(package.Get<Sprite>().Order(), World::Get("Bin/front").Get<Sprite>().Order());
}

TEST_F(PackageFinderTest, EveryCandidateHasRoomAndCanBeReachedOnANarrowScreen) {
  Begin();
  Display::Resize({900, 720});
  const std::vector<Handle<Object>> candidates = World::Get("Packages").Children();
  // Candidates that were not chosen are switched on too, so every possible place is checked. The
  // one collider expected within 0.5 is the candidate's own.
  for (const Handle<Object>& candidate : candidates) candidate->SetOn(true);
  Wait(2);
  for (const Handle<Object>& candidate : candidates) {
    EXPECT_EQ(Collider::Within(candidate->Position(), 0.5f).size(), 1) << candidate->Name();
    EXPECT_TRUE(Sight::IsTouchable(candidate)) << candidate->Name();
  }
}

TEST_F(PackageFinderTest, RandomTapsAndBackAtAnyMomentLeaveTheGameFinishable) {
  Begin();
  // The area ends at x 1140, short of a game's back button, which begins at 1150, so a random tap
  // does not leave the game.
  RandomSpots anywhere(3, {10, 10}, {1140, 710});
  // In the tornado; while the bin rises; with packages in the air; and a last game that is played out.
  for (const int taps : {20, 110, 170, 260}) {
    // Back comes first in each pass and so interrupts what the previous pass left behind; the 260
    // taps of the last pass are followed by the robot instead.
    Tap("BackButton");
    ASSERT_TRUE(Journey::Enter(*this, "CircusFind"));
    for (int tap = 0; tap < taps; ++tap) Tap(anywhere());
  }
  ASSERT_TRUE(Robot(*this).Play(60));
  EXPECT_EQ(GameProbe::Stars(), 3);
  EnterACleanGame();
}

}  // namespace
