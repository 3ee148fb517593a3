/*
 * Works the circus stand, where a customer's order appears in a cloud and a tray has to receive
 * popcorn and candy of the ordered colours. The fixture's helpers build on each other: Colour
 * reads the cloud, Sugar and Package turn the colour into objects, FillTray waits for the order
 * and prepares the tray, and Serve hands it over. The tests use them to check pay, stars, the
 * guiding finger, and what remains when a customer gives up, the time ends or the child leaves.
 */
#include <set>

#include "game/circus/stand/circus_feeding_tray.h"
#include "game/circus/stand/stand_order_cloud.h"
#include "game/core/hud/time_controller.h"
#include "game/core/progress/coins_controller.h"
#include "game/core/progress/data_controller.h"
#include "tests/robots/robot.h"
#include "tests/support/mini_game_test.h"
#include "tests/support/random_spots.h"

namespace {

using testing::Contains;
using testing::IsEmpty;
using testing::Not;

class CircusStand : public MiniGameTest {
 protected:
  void OpenAt(Age age) { OpenAtAge("CircusFeeding", age); }

  static bool IsOrderShown() { return World::Get("order").Get<StandOrderCloud>().IsCloudsActive(); }
  // The last child is taken as the current tray, so a later call may return another one. Tests
  // that follow a tray through its departure keep a handle to it first.
  static CircusFeedingTray& Tray() { return World::Get("trays").Children().back()->Get<CircusFeedingTray>(); }
  static Object& Maker() { return World::Get("CottonCandyMaker"); }

  // The ordered colour of a group of the cloud, or another one.
  static std::string Colour(const std::string& group, bool right = true) {
    // The picture that is switched on names the ordered colour. With right set to false, the first
    // picture that is off supplies a wrong one.
    for (const Handle<Object>& picture : World::Get("food_ordered/" + group).Children()) {
      if (picture->IsOn() == right) return picture->Name();
    }
    return {};
  }
  // Picture names in the cloud double as endings of the sugar and package names, so they have to
  // be renamed together.
  static Object& Sugar(bool right = true) { return World::Get("sugar_" + Colour("candy", right)); }
  static Object& Package(bool right = true) {
    return *Sight::FirstTouchable(Sight::Named("package_" + Colour("corn", right)));
  }

  void AwaitOrder() { ASSERT_TRUE(WaitUntil(IsOrderShown)); }
  void HoldMaker(float seconds) {
    Down(Sight::Aim(Maker()).value());
    Wait(seconds);
    Up();
  }
  // The candy needs sugar in the maker first, hence the 1.4 seconds before the hold. Holding for
  // 2.6 seconds is enough at both ages, whereas 2 seconds is too short for the older one.
  void FillTray(bool rightCandy = true, bool rightCorn = true) {
    AwaitOrder();
    Tap(Sugar(rightCandy));
    Tap(Package(rightCorn));
    Wait(1.4f);
    HoldMaker(2.6f);
    ASSERT_TRUE(Tray().IsFull());
  }
  void Serve(bool rightCandy = true, bool rightCorn = true) {
    FillTray(rightCandy, rightCorn);
    Tap(Tray().Self());
  }
  void EndTime() {
    // A few frames are needed for the game to notice that the time has run out.
    TimeController::Instance().SetLeftTime(0);
    Step(3);
  }
};

TEST_F(CircusStand, AChildOfEitherAgeEarnsThreeStarsAndOpensTheNextGame) {
  for (const Age age : {Age::AGE_TWO_PLUS, Age::AGE_FIVE_PLUS}) {
    // Each age gets its own seed, set before the game is entered.
    options.seed = 1 + static_cast<int>(age);
    ASSERT_TRUE(EnterFromTheMap("CircusFeeding", age));
    ASSERT_TRUE(Robot(*this, Robot::kChildsPace).Play(120));
    EXPECT_EQ(GameProbe::Stars(), 3);
    // A faultless serve pays two coins, so only even sums are possible here: three, four or five
    // customers served.
    EXPECT_THAT(CoinsController::GetCoins(), testing::AnyOf(6, 8, 10));
    // The game that opens belongs to the forest, not to the circus.
    EXPECT_TRUE(DataController::GetLocationInfo(LocationType::LOCATION_FOREST).IsGameTypeOpen(GameType::GAME_FINDER));
  }
}

TEST_F(CircusStand, EachMatchPaysACoinAndMistakesLowerTheStars) {
  const struct {
    bool candy, corn;
    // Three faultless serves bring 6 coins, and the last adds one for each matching part: 6 + 2, 6
    // + 1, 6 + 1 or 6 + 0. One mistake already costs the third star, and a second in the same
    // serve costs no more.
    int coins, stars;
  } lastServes[] = {{true, true, 8, 3}, {true, false, 7, 2}, {false, true, 7, 2}, {false, false, 6, 2}};

  for (const auto& last : lastServes) {
    OpenAt(Age::AGE_TWO_PLUS);
    for (int i = 0; i < 3; ++i) Serve();
    Serve(last.candy, last.corn);
    // The time ends only after these three seconds, so that the last serve is paid like the
    // others.
    Wait(3);
    EndTime();
    EXPECT_EQ(CoinsController::GetCoins(), last.coins);
    EXPECT_EQ(GameProbe::Stars(), last.stars);
  }
}

TEST_F(CircusStand, EveryColourIsOrdered) {
  OpenAt(Age::AGE_TWO_PLUS);
  std::set<std::string> ordered;
  for (int i = 0; i < 25 && ordered.size() < 6; ++i) {
    // The clock is set back in each round, or up to 25 serves would outlast the game. The loop
    // stops early once six different entries are seen.
    TimeController::Instance().SetLeftTime(60);
    Serve();
    // The prefixes keep a corn and a candy of the same colour apart in the set.
    ordered.insert({"corn " + Colour("corn"), "candy " + Colour("candy")});
  }
  EXPECT_EQ(ordered.size(), 6);
}

TEST_F(CircusStand, AnOlderChildMustKeepTheFingerOnTheMaker) {
  OpenAt(Age::AGE_FIVE_PLUS);
  AwaitOrder();
  HoldMaker(3);
  EXPECT_FALSE(Tray().ContainsCandy()) << "without sugar";
  Tap(Sugar());
  Wait(1.4f);
  // Two holds of 2 seconds exceed the 2.6 that suffice in one go, yet give no candy: the time is
  // not added up over separate presses.
  HoldMaker(2);
  HoldMaker(2);
  EXPECT_FALSE(Tray().ContainsCandy()) << "let go too soon";
  Wait(4.3f);
  EXPECT_EQ(Fingers().size(), 1);
  Down(Sight::Aim(Maker()).value());
  // The finger stays down for 3.5 seconds in all, but leaves the maker during the slide, which
  // ends the attempt.
  Slide({640, 500}, 0.5f);
  Wait(3);
  Up();
  EXPECT_FALSE(Tray().ContainsCandy()) << "slid off";
  // No new sugar is tapped here, so the first portion must have survived the failed attempts.
  HoldMaker(2.6f);
  EXPECT_TRUE(Tray().ContainsCandy());
}

TEST_F(CircusStand, TheFingerLeadsThroughAnOrder) {
  // The finger comes only after idle time, so each check waits 4.3 seconds, then expects exactly
  // one finger within 0.3 of the middle of the target's sprite.
  const auto expectFingerOn = [this](const Object& target) {
    Wait(4.3f);
    ASSERT_EQ(Fingers().size(), 1);
    EXPECT_LT(glm::distance(Fingers()[0]->Position(), target.Get<Sprite>().Bounds().Center()), 0.3f) << target.Name();
  };
  OpenAt(Age::AGE_TWO_PLUS);
  AwaitOrder();
  expectFingerOn(Package());
  Tap(Package());
  expectFingerOn(Sugar());
  Tap(Sugar());
  // For the maker's step the finger points at the object named dummy rather than at the maker
  // itself.
  expectFingerOn(World::Get("dummy"));
  // At the younger age a single tap is enough to run the maker.
  Tap(Maker());
  Wait(2.6f);
  expectFingerOn(Tray());
}

TEST_F(CircusStand, PopcornOnADepartingTrayDoesNotBlockTheNext) {
  OpenAt(Age::AGE_TWO_PLUS);
  FillTray();
  Wait(1);
  // Taken before the tray is served, since Tray() may return the next one afterwards.
  const Handle<Object> package = Tray().Self().Child("corn").Child(0);
  Tap(Tray().Self());
  Tap(Sight::Aim(package).value());
  // This is the actual check: FillTray inside it asserts that the next tray becomes full.
  Serve();
}

TEST_F(CircusStand, AServedTrayIsHandedUpWholeRatherThanFadedOnTheCounter) {
  OpenAt(Age::AGE_TWO_PLUS);
  FillTray();
  Wait(1);
  const Handle<Object> served = Tray().Self();
  const float counter = served->Position().y;
  Tap(*served);
  // Halfway through its departure the tray must still exist, have risen by more than 0.5 and be
  // fully opaque in every part. One more vanishing time later the handle is empty because the
  // object is gone.
  Wait(CircusFeedingTray::kVanishingTime / 2);
  ASSERT_TRUE(served);
  EXPECT_GT(served->Position().y, counter + 0.5f);
  for (const Handle<Object>& part : served->Descendants()) {
    if (const auto sprite = part->Find<Sprite>()) {
      EXPECT_EQ(sprite->Alpha(), 1) << part->Path();
    }
  }
  Wait(CircusFeedingTray::kVanishingTime);
  EXPECT_FALSE(served);
}

TEST_F(CircusStand, TheTrayOfACustomerWhoGivesUpShrinksAndFadesOnTheCounter) {
  OpenAt(Age::AGE_TWO_PLUS);
  AwaitOrder();
  Tap(Package());
  const Handle<Object> left = Tray().Self();
  const Vec2 counter = left->Position();
  const float scale = left->Scale().x;
  // Patience ends about 30 seconds after the order: the next test still finds the customer there
  // after 29.2, and 31 must be enough here.
  ASSERT_TRUE(WaitUntil([] { return !IsOrderShown(); }, 31));
  Wait(CircusFeedingTray::kVanishingTime / 2);
  ASSERT_TRUE(left);
  // Unlike a served tray, this one keeps its place. At half time it is smaller but above half
  // scale, and its parts, the popcorn included, are partly faded.
  EXPECT_EQ(left->Position(), counter);
  EXPECT_LT(left->Scale().x, scale);
  EXPECT_GT(left->Scale().x, 0.5f);
  EXPECT_EQ(left->Child("corn").Children().size(), 1u);
  for (const Handle<Object>& part : left->Descendants()) {
    if (const auto sprite = part->Find<Sprite>()) {
      EXPECT_LT(sprite->Alpha(), 1) << part->Path();
      EXPECT_GT(sprite->Alpha(), 0) << part->Path();
    }
  }
  Wait(CircusFeedingTray::kVanishingTime);
  EXPECT_FALSE(left);
}

TEST_F(CircusStand, WhatWasBegunForACustomerWhoGivesUpLeavesTheStandInOrder) {
  OpenAt(Age::AGE_FIVE_PLUS);
  AwaitOrder();
  // The taps fall just before the customer leaves, so sugar and package are still being dealt with
  // when the order disappears.
  Wait(29.2f);
  Tap(Sugar());
  Tap(Package());
  Wait(1);
  ASSERT_FALSE(IsOrderShown());
  EXPECT_THAT(Sounds(), Contains("zb-27"));
  // This package is tapped while no order is shown; it must still end up on the current tray.
  Tap(Package(false));
  Wait(5);

  EXPECT_TRUE(Tray().ContainsPopcorn());
  EXPECT_EQ(World::Get("dummy").Get<Sprite>().Alpha(), 0);
  // Three packages must be on offer although two were taken from the shelf.
  EXPECT_EQ(std::ranges::count_if(World::Get("shelf").Children(), [](auto each) { return each->IsOn(); }), 3);
  Serve();
}

TEST_F(CircusStand, WhileCoinsLieOnTheTableALateServeCountsButIsNotPaid) {
  OpenAt(Age::AGE_FIVE_PLUS);
  Serve();
  FillTray();
  EndTime();
  Tap(Tray().Self());
  Wait(1);
  // The popup holds back even though the time is over. Two paid serves would make 4 coins, so the
  // final 2 show that the late one earned nothing.
  EXPECT_FALSE(GameProbe::IsPopupShowing());
  ASSERT_TRUE(Robot(*this).Play(30));
  EXPECT_EQ(GameProbe::Stars(), 2);
  EXPECT_EQ(CoinsController::GetCoins(), 2);
}

TEST_F(CircusStand, WithoutATouchItEndsWithOneStarEvenIfCharactersRunOut) {
  for (const int characters : {9, 1}) {
    OpenAt(Age::AGE_TWO_PLUS);
    const std::vector<Handle<Object>> waiting = World::Get("characters").Children();
    // The number is one more than the characters left waiting: 9 keeps the first eight, 1 destroys
    // them all. The loop runs over its own copy of the list, which destroying does not disturb.
    for (std::size_t i = characters - 1; i < waiting.size(); ++i) waiting[i]->Destroy();
    ASSERT_TRUE(WaitUntil(GameProbe::IsPopupShowing, 61));
    EXPECT_EQ(GameProbe::Stars(), 1);
    EXPECT_THAT(Fingers(), IsEmpty());
  }
}

TEST_F(CircusStand, TheToysAnswerTaps) {
  OpenAt(Age::AGE_TWO_PLUS);
  const Object& wheel = World::Get("big_wheel/wheel");
  Wait(2);
  Tap(wheel);
  // The first tap stops the wheel, so its angle must be the same a second later. The second tap
  // sets it going again at about 10 degrees a second.
  const float stoppedAt = wheel.Turn();
  const Sprite& throat = World::Get("throat").Get<Sprite>();
  const Color before = throat.Tint();
  Tap(throat.Self());
  Wait(1);
  EXPECT_NE(throat.Tint(), before);
  EXPECT_EQ(wheel.Turn(), stoppedAt);
  Tap(wheel);
  Wait(1);
  EXPECT_NEAR(wheel.Turn() - stoppedAt, 10, 0.5f);
  // The remainder drops full turns, so 360 counts as 0: the cabin must hang level whatever the
  // wheel's angle.
  EXPECT_NEAR(std::remainder(wheel.Child("Cabins/cabin").Turn(), 360), 0, 0.01f);
}

TEST_F(CircusStand, HammeringLeavesItPlayable) {
  for (const Age age : {Age::AGE_TWO_PLUS, Age::AGE_FIVE_PLUS}) {
    OpenAt(age);
    RandomSpots anywhere(7, {0, 105}, {1280, 580});
    while (Time() < 40) Tap(anywhere());
    // The hammering may have used up time and earned coins, so the clock is set anew and only the
    // gain from here on is measured. Four coins are two faultless serves.
    TimeController::Instance().SetLeftTime(40);
    const int before = CoinsController::GetCoins();
    ASSERT_TRUE(Robot(*this).Play(90));
    EXPECT_GE(CoinsController::GetCoins() - before, 4);
  }
}

TEST_F(CircusStand, BackAtAnyMomentLeavesACleanStart) {
  OpenAt(Age::AGE_TWO_PLUS);
  // Eleven moments from 0.5 to 13.5 seconds, each counted from a newly opened game.
  for (float moment = 0.5f; moment < 14; moment += 1.3f) {
    Robot(*this).Play(moment);
    Tap("BackButton");
    ASSERT_TRUE(ReachesTheMap(5)) << moment;
    // Drops what was recorded during the game, so that the check below hears only sounds that play
    // on after the return to the map.
    TakeEvents();
    Wait(1);
    EXPECT_THAT(Sounds(), Not(Contains(testing::AnyOf("vata", "Saxar", "zb-30", "zb-31", "zb-122"))));
    Open("CircusFeeding");
  }
  ASSERT_TRUE(Robot(*this).Play(120));
  EXPECT_EQ(GameProbe::Stars(), 3);
}

}  // namespace
