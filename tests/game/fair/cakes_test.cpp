/*
 * Plays the cake game at the fair, which goes back and forth between the counter, FairSorter, and
 * the kitchen, FairCooking. Each test runs for both ages, because the younger children tap a thing
 * where the older ones drag it. The full games start from the map, while tests of a single step
 * jump there with a prepared order. In the kitchen the controller's state tells how far the cake
 * is, and the robot plays on until the wanted state is reached.
 */
#include "game/core/hud/time_controller.h"
#include "game/core/progress/coins_controller.h"
#include "game/core/progress/data_controller.h"
#include "game/fair/cakes/fair_sorter_cooking_remade_controller.h"
#include "tests/robots/journey.h"
#include "tests/robots/robot.h"
#include "tests/support/mini_game_test.h"
#include "tests/support/random_spots.h"

namespace {

using enum FairCookingState;
using testing::Contains;

class CakesTest : public MiniGameTest, public testing::WithParamInterface<Age> {
 protected:
  void SetUp() override { ASSERT_TRUE(EnterFromTheMap("FairSorter", GetParam())); }

  // Four light sponges, with green cream and kiwi, under a flower.
  void GoWithLightCakeTo(Mirel::Scenes scene, int served = 0) {
    const CakeLayer<FairSorterCream> layer{FairSorterCorn::CORN_WHITE, FairSorterIngredient::INGREDIENT_KIWI,
                                           FairSorterCream::CREAM_GREEN};
    // Three layers with cream and kiwi and the top with its print make the four sponges.
    const FairSorterOrder order{{layer, layer, layer}, {layer.corn, layer.ingridient, FairSorterPrint::Print_3}};
    CakeTrip{"char_cat", order, served}.CarryTo(scene);
    // Gives the load time to begin. Without these frames the wait below could find nothing loading
    // yet and end at once.
    Step(2);
    ASSERT_TRUE(WaitUntil([] { return !GameProbe::IsLoading(); }));
    Wait(1);
  }

  // Call it only while the kitchen is open, since the controller that is found is used without a
  // check.
  static FairCookingState State() { return World::Find<FairSorterCookingRemadeController>()->State(); }

  // Returns almost at once if the state is already reached. To get to the next round of the same
  // state, go through another one first.
  void CookUntil(FairCookingState state) {
    ASSERT_TRUE(Robot(*this).PlayUntil([state] { return State() == state; }, 60));
    Step();
  }

  // As the child's age asks.
  void Bring(const Object& thing, std::string_view target) {
    // For the younger age the target is not used: the tap alone sends the thing where it belongs.
    if (GetParam() == Age::AGE_TWO_PLUS) return Tap(thing);
    Drag(Screen::Middle(thing), Screen::Middle(World::Get(target)));
  }

  void GoBackAndEnterAgain() {
    Tap("BackButton");
    ASSERT_TRUE(Journey::Enter(*this, "FairSorter"));
    ExpectFirstVisit();
  }

  void ExpectFirstVisit() {
    // With so much time left the clock must have started anew, and a hidden plate means that no
    // cake came along from the game before.
    EXPECT_GT(GameProbe::TimeLeft(), 178);
    EXPECT_FALSE(Sight::IsShown(World::Get("Plate")));
  }
};

INSTANTIATE_TEST_SUITE_P(Ages, CakesTest, testing::Values(Age::AGE_TWO_PLUS, Age::AGE_FIVE_PLUS),
                         [](const auto& age) { return EnumName(age.param); });

TEST_P(CakesTest, AChildEarnsThreeStarsAndTheNextGame) {
  // Refers to the live record, so the same name shows the feeder closed before the game and open
  // after it.
  const auto& circus = DataController::GetLocationInfo(LocationType::LOCATION_CIRCUS);
  ASSERT_FALSE(circus.IsGameTypeOpen(GameType::GAME_FEEDER));
  ASSERT_TRUE(Robot(*this, Robot::kChildsPace).Play(260));

  EXPECT_EQ(GameProbe::Stars(), 3);
  EXPECT_TRUE(circus.IsGameTypeOpen(GameType::GAME_FEEDER));
  // The line zb-45 serves as the count of cakes. Each one pays five to seven coins, so three cakes
  // allow a balance of 15 to 21.
  const auto cakes = TimesPlayed("zb-45");
  EXPECT_GE(cakes, 3);
  EXPECT_GE(CoinsController::GetCoins(), 5 * cakes);
  EXPECT_LE(CoinsController::GetCoins(), 7 * cakes);

  ASSERT_TRUE(Journey::Enter(*this, "FairSorter"));
  ExpectFirstVisit();
}

TEST_P(CakesTest, WhenTimeRunsOutInTheKitchenTheCakeIsStillFinishedAndHandedOver) {
  ASSERT_TRUE(WaitForScene("FairCooking"));
  TimeController::Instance().SetLeftTime(3);
  // The time has been over for five seconds by the end of this wait, and the kitchen must still be
  // helping with the cake.
  Wait(8);
  EXPECT_TRUE(Sight::HintFinger());
  ASSERT_TRUE(Robot(*this).PlayUntil([this] { return SceneName() == "FairSorter"; }, 60));
  Wait(8);
  EXPECT_TRUE(Sight::HintFinger());
  // The game may not end before the cake is with the customer, even though the time is long over.
  EXPECT_FALSE(GameProbe::IsPopupShowing());

  ASSERT_TRUE(Robot(*this).Play(20));
  EXPECT_EQ(GameProbe::Stars(), 1);
}

TEST_P(CakesTest, TimeRunningOutAfterAHandOverEndsTheGameAtTheCounter) {
  GoWithLightCakeTo(Mirel::Scenes::FairSorter, 1);
  if (GetParam() == Age::AGE_FIVE_PLUS) {
    const Vec2 onPlate = World::Get("Plate/Cake").Position();
    // Let go of away from the customer, the cake has to return to its place on the plate. Tapping
    // offers no such mistake, so the younger age skips this.
    Drag(Screen::Middle(World::Get("Plate/Cake")), {1100, 100});
    Wait(1.5f);
    EXPECT_LT(glm::distance(World::Get("Plate/Cake").Position(), onPlate), 0.01f);
  }
  Bring(World::Get("Plate/Cake"), "char_cat");
  // The next customer has ordered, and the kitchen is about to follow.
  ASSERT_TRUE(WaitUntil([] { return !Sight::FirstShown(Sight::Named("Orders")); }));
  // The wait before this one saw the served customer's order disappear. Without it, that old order
  // would satisfy this line and the time would end too early.
  ASSERT_TRUE(WaitUntil([] { return bool(Sight::FirstShown(Sight::Named("Orders"))); }));
  TimeController::Instance().SetLeftTime(0);
  Wait(3);
  EXPECT_EQ(SceneName(), "FairSorter");
  // One cake was counted as served on arrival and one was handed over here.
  EXPECT_EQ(GameProbe::Stars(), 2);
  EXPECT_TRUE(Robot(*this).Play(20));
}

TEST_P(CakesTest, WrongChoicesChangeNothing) {
  GoWithLightCakeTo(Mirel::Scenes::FairCooking);
  // The order asks for white sponges alone, so a dark one has to go back to its pile and leave the
  // state as it was.
  const Object& dark = World::Get("Pantry/Black").Child(0);
  const Vec2 onPile = dark.Position();
  Bring(dark, "table_starting");
  Wait(1);
  EXPECT_EQ(State(), STATE_TAKING_CORN);
  EXPECT_LT(glm::distance(dark.Position(), onPile), 0.01f);
  EXPECT_THAT(Sounds(), Contains("zb-106"));

  CookUntil(STATE_CHOOSING_CREAM_COLOR);
  Tap("CREAM_BLACK");
  EXPECT_EQ(State(), STATE_CHOOSING_CREAM_COLOR);
  EXPECT_THAT(Sounds(), Contains("zb-108"));

  CookUntil(STATE_TAKING_INGREDIENTS);
  const Object& cherries = World::Get("INGREDIENT_CHERRY");
  Bring(cherries, "table_starting");
  // Guards the next line, which needs a second child. Tapping that child takes the wrong fruit
  // away again, and the count falls back to one.
  ASSERT_EQ(cherries.ChildCount(), 2);
  Tap(cherries.Child(1));
  Wait(1);
  EXPECT_EQ(State(), STATE_TAKING_INGREDIENTS);
  EXPECT_EQ(cherries.ChildCount(), 1);

  CookUntil(STATE_CHOOSING_PRINT);
  Wait(1);
  Tap("Print_1");
  EXPECT_EQ(State(), STATE_CHOOSING_PRINT);
  // The four sponges of the order have left the pile by now.
  EXPECT_EQ(World::Get("Pantry/White").ChildCount(), 0);
  CookUntil(STATE_ALL_DONE);
}

TEST_P(CakesTest, ASpongeLetGoOfLowLandsOnTheCakeFromAbove) {
  if (GetParam() == Age::AGE_TWO_PLUS) GTEST_SKIP() << "a tapped sponge flies from its pile, above the cake";
  GoWithLightCakeTo(Mirel::Scenes::FairCooking);
  // The state is STATE_TAKING_CORN from the start, so asking for it directly would return with no
  // sponge laid. The detour through the ingredients leads to the second sponge, which has a cake
  // to land on.
  CookUntil(STATE_TAKING_INGREDIENTS);
  CookUntil(STATE_TAKING_CORN);
  // Holds on to this very sponge. Once it has left the pile, Child(0) would be another one.
  const Handle<Object> sponge = World::Get("Pantry/White").Child(0);
  Drag(Screen::Middle(*sponge), Screen::Middle(World::Get("table_starting")));
  float highest = sponge->Position().y;
  for (int frame = 0; frame < 40; ++frame, Step()) highest = std::max(highest, sponge->Position().y);
  ASSERT_TRUE(sponge->Name().ends_with("_TAKEN"));
  // Compares the highest point of the flight with the place of rest: the sponge has to rise more
  // than 0.3 above it before it comes down.
  EXPECT_GT(highest, sponge->Position().y + 0.3f);
}

TEST_P(CakesTest, ChoosingThePrintEarlyEndsTheMenusDrop) {
  GoWithLightCakeTo(Mirel::Scenes::FairCooking);
  CookUntil(STATE_CHOOSING_PRINT);
  // The short limit catches the print while its menu is still dropping.
  ASSERT_TRUE(WaitUntil([] { return Sight::IsTouchable(World::Get("Print_3")); }, 0.2f));
  Tap(*Sight::Aim(World::Get("Print_3")));
  ASSERT_EQ(State(), STATE_DRAWING_PRINT);

  // Leaves time for the rest of the drop, had it not been ended, to bring the menu back over the
  // cake. The finger must point at the cake by then.
  Wait(5.5f);
  EXPECT_FALSE(Sight::IsShown(World::Get("Prints")));
  ASSERT_TRUE(Sight::HintFinger());
  EXPECT_LT(glm::distance(*Sight::HintFinger(), World::Get("table_starting").Position() + Vec2(0, 2.46f)), 0.6f);
}

TEST_P(CakesTest, FollowingTheRubbingHintFinishesCreamAndPrint) {
  GoWithLightCakeTo(Mirel::Scenes::FairCooking);
  for (const FairCookingState rubbing : {STATE_DRAWING_CREAM, STATE_DRAWING_PRINT}) {
    CookUntil(rubbing);
    ASSERT_TRUE(WaitUntil([] { return Sight::HintFinger().has_value(); }));
    Vec2 left = *Sight::HintFinger();
    Vec2 right = left;
    for (int frame = 0; frame < 120; ++frame, Step()) {
      // Takes the smallest x and y on their own, as the next line does with the largest. Positions
      // (1, 2) and (3, 1) give the corners (1, 1) and (3, 2), and one stroke between them has to
      // finish the step.
      left = glm::min(left, Sight::HintFinger().value());
      right = glm::max(right, Sight::HintFinger().value());
    }
    Drag(Screen::Of(left), Screen::Of(right));
    EXPECT_NE(State(), rubbing);
  }
}

TEST_P(CakesTest, RandomTouchesLeaveTheGameFinishable) {
  RandomSpots anywhere(7, {200, 10}, {1080, 560});
  for (int round = 0; round < 25; ++round) {
    for (int touch = 0; touch < 20; ++touch) {
      // Every fourth touch begins with a quick drag, and a tap follows in any case. That makes 5
      // drags and 20 taps a round.
      if (touch % 4 == 0) Drag(anywhere(), anywhere(), 0.05f);
      Tap(anywhere());
    }
    // The result is left unread, as this short play just moves the game on to another step for the
    // next touches.
    Robot(*this).Play(0.7f);
  }
  TimeController::Instance().SetLeftTime(1);
  EXPECT_TRUE(Robot(*this).Play(60));
}

TEST_P(CakesTest, BackWorksAtAnyMomentAndTheNextGameStartsClean) {
  // While the customer walks in; just before the kitchen would open; in the middle of a cake.
  for (const float seconds : {1.f, 5.3f, 10.f}) {
    // Whether the robot gets to the end does not matter here; it is used to reach a certain
    // moment.
    Robot(*this).Play(seconds);
    GoBackAndEnterAgain();
  }
  // In the very frame in which the kitchen is asked for, it is too late.
  ASSERT_TRUE(WaitUntil(GameProbe::IsLoading));
  // This tap must have no effect, so the kitchen still opens.
  Tap("BackButton");
  ASSERT_TRUE(WaitForScene("FairCooking"));
  // Just before the counter would open.
  CookUntil(STATE_ALL_DONE);
  Wait(2.7f);
  GoBackAndEnterAgain();
  // While the customer takes the cake and pays.
  GoWithLightCakeTo(Mirel::Scenes::FairSorter);
  Bring(World::Get("Plate/Cake"), "char_cat");
  GoBackAndEnterAgain();
}

}  // namespace
