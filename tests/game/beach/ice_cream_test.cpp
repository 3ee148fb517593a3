/*
 * Plays the ice cream game, where each order goes through four choices, from wafer to decoration,
 * and ends with the bar being reset. The tests steer by the controller's bar state: the robot
 * plays up to a given state, then the test acts or changes the clock. Orders and results are read
 * from the sprites that are switched on, so the picture wanted and the ice cream made can be
 * compared by name.
 */
#include "game/beach/ice_cream/beach_sorter_controller.h"
#include "game/core/hud/time_controller.h"
#include "game/core/progress/coins_controller.h"
#include "game/core/progress/data_controller.h"
#include "tests/robots/journey.h"
#include "tests/robots/robot.h"
#include "tests/support/mini_game_test.h"
#include "tests/support/random_spots.h"

namespace {

using enum BeachSorterBarState;

struct Choice {
  BeachSorterBarState state;
  const char* holder;
};
// In the order in which the bar goes through them; the loops below depend on it.
constexpr Choice kChoices[] = {{STATE_CHOICE_WAFER, "List_wafers"},
                               {STATE_CHOICE_ICE_CREAM, "IceCream_machine"},
                               {STATE_CHOISE_JAM, "Jam_machine"},
                               {STATE_CHOICE_DECOR, "Decor_machine"}};

class IceCreamTest : public MiniGameTest {
 protected:
  static BeachSorterBarState State() { return World::Find<BeachSorterController>()->BarState(); }

  // A failed ASSERT leaves just this helper, not the test that called it.
  void PlayUntil(BeachSorterBarState state) {
    ASSERT_TRUE(Robot(*this).PlayUntil([state] { return State() == state; }, 30));
  }

  void Serve(int customers) {
    for (int served = 0; served < customers; ++served) {
      // Waiting for the wafer first makes sure that a new order has begun. Without it the reset of
      // the previous order, still going on, would be counted as another one.
      PlayUntil(STATE_CHOICE_WAFER);
      PlayUntil(STATE_RESET_BAR);
    }
  }

  // The names of the pictures that are switched on below an object of that name.
  static std::vector<std::string> PartsIn(const std::string& holder) {
    // Sprites are matched by path, so a holder's name counts wherever it stands, provided that the
    // picture lies below an IceCream object. The names are sorted to let two holders be compared
    // whatever their order.
    std::vector<std::string> names;
    for (const Handle<Sprite>& sprite : World::All<Sprite>()) {
      const std::string path = sprite->Self().Path();
      if (sprite->IsRunning() && Text::Contains(path, holder + "/IceCream/")) names.push_back(sprite->Self().Name());
    }
    std::ranges::sort(names);
    return names;
  }

  static bool IsOrdered(const Object& part) { return std::ranges::count(PartsIn("Food"), part.Name()) > 0; }

  // Counts three remarks together, as any of them may answer a wrong part.
  long Corrections() const {
    return std::ranges::count_if(Sounds(),
                                 [](auto& name) { return name == "zb-47" || name == "zb-48" || name == "zb-49"; });
  }
};

TEST_F(IceCreamTest, AChildOfEitherAgeEarnsThreeStarsAndTheNextGame) {
  for (const Age age : {Age::AGE_TWO_PLUS, Age::AGE_FIVE_PLUS}) {
    ASSERT_TRUE(EnterFromTheMap("BeachSorter", age));
    const auto& fair = DataController::GetLocationInfo(LocationType::LOCATION_FAIR);
    ASSERT_FALSE(fair.IsGameTypeOpen(GameType::GAME_FINDER));
    TakeEvents();

    ASSERT_TRUE(Robot(*this, Robot::kChildsPace).Play(120));
    EXPECT_EQ(GameProbe::Stars(), 3);
    EXPECT_TRUE(fair.IsGameTypeOpen(GameType::GAME_FINDER));
    // Four coins for each ice cream, counted from the events taken since the game was entered.
    EXPECT_EQ(CoinsController::GetCoins(), 4 * TimesPlayed("zb-92"));
  }
}

TEST_F(IceCreamTest, ThinkingForTwoSecondsAtEveryChoiceStillServesThreeInTime) {
  Open("BeachSorter");
  for (int order = 0; order < 3; ++order) {
    for (const Choice& choice : kChoices) {
      PlayUntil(choice.state);
      // Thinks before each of the four choices, on top of the time the robot and the machines
      // need.
      Wait(Robot::kChildsPace);
    }
    PlayUntil(STATE_RESET_BAR);
  }
  EXPECT_GT(GameProbe::TimeLeft(), 0);
}

TEST_F(IceCreamTest, OnlyTheOrderedPartIsTakenAndTheHintPointsAtIt) {
  Open("BeachSorter");
  for (const auto& [state, holder] : kChoices) {
    ASSERT_TRUE(WaitUntil([wanted = state] { return State() == wanted; }));
    // No finger at the start of a choice; it has to appear after the idle time below.
    EXPECT_FALSE(Sight::HintFinger());
    Wait(1.5f);
    TakeEvents();
    for (const Handle<Object>& part : World::Get(holder).Children()) {
      if (!IsOrdered(*part)) Tap(*part);
    }
    // Parts of another kind are not even wrong.
    if (state == STATE_CHOICE_WAFER) {
      for (const Handle<Object>& ball : World::Get("IceCream_machine").Children()) Tap(*ball);
    }
    Wait(5.5f);
    // Just the wrong parts of the current holder are answered. The balls tapped during the wafer
    // choice add nothing to the count.
    EXPECT_EQ(Corrections(), 2) << holder;
    ASSERT_EQ(State(), state);
    ASSERT_TRUE(Sight::HintFinger()) << holder;
    const Vec2 hinted = Camera::Main().ToScreen(*Sight::HintFinger());
    // The second tap on the same spot comes after the part was taken and must not take it again.
    Tap(hinted);
    Tap(hinted);
    EXPECT_EQ(TimesPlayed("vubor nyjnux predmetov"), 1) << holder;
  }
  ASSERT_TRUE(WaitUntil([] { return State() == STATE_RESET_BAR; }));
  EXPECT_EQ(PartsIn("stuff_ctrlr").size(), 4u);
  // The finished ice cream has the four ordered parts and no others.
  EXPECT_EQ(PartsIn("stuff_ctrlr"), PartsIn("Food"));
}

TEST_F(IceCreamTest, AnIceCreamFinishedLateIsPaidButEarnsNoStar) {
  // With none in time there is still one star, and with two in time there are two. The late one
  // adds four coins in both cases: 4 and 12.
  for (const auto& [inTime, stars] : {std::pair(0, 1), std::pair(2, 2)}) {
    Open("BeachSorter");
    const int coins = CoinsController::GetCoins();
    Serve(inTime);
    // Stops in the middle of an order, so the time runs out on an unfinished ice cream. The popup
    // must hold back until it is done.
    PlayUntil(STATE_CHOISE_JAM);
    TimeController::Instance().SetLeftTime(0);
    Wait(5);
    EXPECT_FALSE(GameProbe::IsPopupShowing());

    ASSERT_TRUE(Robot(*this).Play(30));
    EXPECT_EQ(GameProbe::Stars(), stars);
    EXPECT_EQ(CoinsController::GetCoins() - coins, 4 * (inTime + 1));
  }
}

TEST_F(IceCreamTest, TimeRunningOutBetweenOrdersEndsTheGameAtOnceAndTheNextCustomerIsNotAsked) {
  Open("BeachSorter");
  Serve(2);
  // Until the next one has all but reached the bar.
  ASSERT_TRUE(WaitUntil([] { return PartsIn("Food").empty(); }));
  // The order's pictures are gone after the second customer and appear again with the third, which
  // is the moment the time is cut.
  ASSERT_TRUE(WaitUntil([] { return !PartsIn("Food").empty(); }));
  TakeEvents();
  TimeController::Instance().SetLeftTime(0);
  Step(3);
  EXPECT_TRUE(GameProbe::IsPopupShowing());
  ASSERT_TRUE(WaitForScene("LevelSelection"));
  EXPECT_EQ(GameProbe::Stars(), 2);
  // Two ice creams at four coins; the third was never begun.
  EXPECT_EQ(CoinsController::GetCoins(), 8);
  EXPECT_THAT(Sounds(), testing::Not(testing::Contains("zb-85")));
}

TEST_F(IceCreamTest, TheNextOrderWaitsUntilTheIceCreamIsBackOnTheStand) {
  Open("BeachSorter");
  World::Get("End_point").SetX(45);
  Serve(1);
  PlayUntil(STATE_CHOICE_WAFER);
  EXPECT_TRUE(PartsIn("stuff_ctrlr").empty());
  EXPECT_TRUE(PartsIn("Stand").empty());

  // After the wafer is chosen one part is on the stand. PartsIn only tells that it is switched on,
  // so the last check asks whether it can really be seen.
  ASSERT_TRUE(Robot(*this).PlayUntil([] { return PartsIn("Stand").size() == 1; }, 5));
  Wait(0.3f);
  EXPECT_TRUE(Sight::IsShown(World::Get("Stand/IceCream")));
}

TEST_F(IceCreamTest, RandomTouchesLeaveTheGameFinishable) {
  Open("BeachSorter");
  RandomSpots anywhere(7, {400, 60}, {1100, 580});
  for (int touch = 0; touch < 1200; ++touch) Tap(anywhere());
  // Ends the game soon after the random touches. At least one ice cream must still be finished and
  // paid, even if it comes late.
  TimeController::Instance().SetLeftTime(1);
  EXPECT_TRUE(Robot(*this).Play(40));
  EXPECT_GE(CoinsController::GetCoins(), 4);
}

TEST_F(IceCreamTest, BackWorksAtAnyMomentAndTheNextGameStartsClean) {
  ASSERT_TRUE(StartOnTheMap("BeachSorter", Age::AGE_TWO_PLUS));
  // While the customer walks in, the wafers fade, a machine pours, the ice cream flies and the customer leaves.
  for (const float seconds : {1.f, 4.2f, 7.5f, 13.f, 17.f}) {
    ASSERT_TRUE(Journey::Enter(*this, "BeachSorter"));
    // A fresh clock and an empty stand show that nothing was carried over from the round that was
    // left.
    EXPECT_GT(GameProbe::TimeLeft(), 78);
    EXPECT_TRUE(PartsIn("Stand").empty());
    Robot(*this).Play(seconds);
    Tap("BackButton");
  }
  ASSERT_TRUE(WaitForScene("LevelSelection"));
  TakeEvents();
  // Time for anything still running from the game to show itself on the map, as a hint or a sound.
  Wait(8);
  EXPECT_FALSE(Sight::HintFinger());
  EXPECT_THAT(Sounds(), testing::Not(testing::Contains("Kofe i morojenoe")));
}

}  // namespace
