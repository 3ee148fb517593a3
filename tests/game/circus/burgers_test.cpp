/*
 * Plays the burger and hot dog game, in which a customer orders at the counter, the dish is made
 * step by step in the kitchen and the packed bag is handed over back at the counter.
 * CircusKitchenTrip carries the customer, order and number of served customers between the two
 * scenes, so tests use it to begin at either one with a known order. The other helpers read the
 * cooking state and the outlined recipe step, or move things the way the child's age asks. Each
 * test runs at both ages.
 */
#include "game/circus/burgers/cicrus_sorter_cooking_controller.h"
#include "game/circus/burgers/circus_dish.h"
#include "game/circus/burgers/circus_sorter_tab.h"
#include "game/core/hud/time_controller.h"
#include "game/core/progress/coins_controller.h"
#include "game/core/progress/data_controller.h"
#include "game/core/tutorial/finger.h"
#include "tests/robots/journey.h"
#include "tests/robots/robot.h"
#include "tests/support/mini_game_test.h"
#include "tests/support/random_spots.h"

namespace {

using enum CircusSorterCookingState;
using enum CircusSorterIngridient;
using Mirel::Scenes;
using testing::Contains;
using testing::ElementsAre;
using testing::Not;

class BurgersTest : public MiniGameTest, public testing::WithParamInterface<Age> {
 protected:
  // Done here and not in a constructor, so that a fatal failure keeps the test body from running.
  void SetUp() override { ASSERT_TRUE(EnterFromTheMap("CircusSorter", GetParam())); }

  // The order has three ingredients, which makes six recipe steps: bun, sauce, onion, sausage,
  // cheese and the closing bun. The step numbers in the tests rest on this.
  void GoWithHotDogTo(Scenes scene, int served = 0, std::string customer = "Character_cat") {
    const CircusSorterOrder order{CircusSorterFoodType::FOOD_HOTDOG,
                                  CircusSorterBunsColor::COLOR_WHITE,
                                  {INGRIDIENT_ONION, INGRIDIENT_SAUSAGE, INGRIDIENT_CHEESE},
                                  CircusSorterSauce::SAUCE_MUSTARD};
    CircusKitchenTrip{std::move(customer), order, served}.CarryTo(scene);
    // Lets the change of scene begin. Asked at once, IsLoading() could still say no, and the wait
    // would end in the old scene.
    Step(2);
    ASSERT_TRUE(WaitUntil([] { return !GameProbe::IsLoading(); }));
    Wait(1);
  }

  static CircusSorterCookingState State() { return World::Find<CicrusSorterCookingController>()->State(); }
  static int OutlinedStep() { return World::Find<CircusSorterTab>()->CurrentIndex(); }

  void CookUntil(CircusSorterCookingState state) {
    ASSERT_TRUE(Robot(*this).PlayUntil([state] { return State() == state; }, 30));
    Step();
  }

  // As the child's age asks.
  void Bring(std::string_view thing, std::string_view target) {
    if (GetParam() == Age::AGE_TWO_PLUS) return Tap(thing);
    Drag(Screen::Middle(World::Get(thing)), Screen::Middle(World::Get(target)));
  }

  void PackFood() {
    Tap("Food");
    Wait(1.1f);
  }

  static bool HintShows() {
    return std::ranges::any_of(World::All<Mirel_Tutorials::Finger>(), [](auto finger) { return finger->IsRunning(); });
  }

  // From the bottom up, or in the tree's order.
  static std::vector<std::string> ShownParts(std::string_view group) {
    std::vector<Handle<Object>> parts = World::Get(group).Children();
    std::erase_if(parts, [](const Handle<Object>& part) { return !part->IsActive(); });
    // The sort is stable, so parts at the same height stay in the order of the tree.
    std::ranges::stable_sort(parts, {}, [](const Handle<Object>& part) { return part->LocalPosition().y; });
    std::vector<std::string> names;
    names.reserve(parts.size());
    for (const Handle<Object>& part : parts) names.push_back(part->Name());
    return names;
  }

  void GoBackAndEnterAgain() {
    Tap("BackButton");
    ASSERT_TRUE(Journey::Enter(*this, "CircusSorter"));
    ExpectFirstVisit();
  }

  static void ExpectFirstVisit() {
    // A new count is only a little above 78, so this has to be checked soon after entering.
    EXPECT_GT(GameProbe::TimeLeft(), 78);
    EXPECT_FALSE(World::Get("Food").IsActive());
  }
};

INSTANTIATE_TEST_SUITE_P(Ages, BurgersTest, testing::Values(Age::AGE_TWO_PLUS, Age::AGE_FIVE_PLUS),
                         [](const auto& age) { return EnumName(age.param); });

TEST_P(BurgersTest, AChildEarnsThreeStarsAndTheNextGame) {
  // The same reference is read before and after the game, so it has to show the current progress.
  const auto& forest = DataController::GetLocationInfo(LocationType::LOCATION_FOREST);
  ASSERT_FALSE(forest.IsGameTypeOpen(GameType::GAME_FEEDER));
  ASSERT_TRUE(Robot(*this, Robot::kChildsPace).Play(160));

  EXPECT_EQ(GameProbe::Stars(), 3);
  EXPECT_TRUE(forest.IsGameTypeOpen(GameType::GAME_FEEDER));
  const auto bags = TimesPlayed("mysor");
  EXPECT_GE(bags, 3);
  // Four coins a bag, and 5 more with three stars. The other totals in these tests fit the same
  // sum with 4 more for two stars and 3 more for one.
  EXPECT_EQ(CoinsController::GetCoins(), 4 * bags + 5);

  ASSERT_TRUE(Journey::Enter(*this, "CircusSorter"));
  ExpectFirstVisit();
}

TEST_P(BurgersTest, WhenTimeRunsOutInTheKitchenTheLateServeIsStillPaid) {
  ASSERT_TRUE(WaitForScene("CircusCooking"));
  // Longer than the whole count, so everything from here on happens after its end. The hint keeps
  // showing and the pop-up waits for the serve.
  Wait(80);
  EXPECT_TRUE(HintShows());
  ASSERT_TRUE(Robot(*this).PlayUntil([this] { return SceneName() == "CircusSorter"; }, 30));
  Wait(8);
  EXPECT_TRUE(HintShows());
  EXPECT_FALSE(GameProbe::IsPopupShowing());

  ASSERT_TRUE(Robot(*this).Play(30));
  EXPECT_EQ(GameProbe::Stars(), 1);
  // One bag for 4 coins, and 3 more with one star.
  EXPECT_EQ(CoinsController::GetCoins(), 7);
}

TEST_P(BurgersTest, ALateServeEarnsNoStar) {
  // Two customers are already served, so a serve in time would make three stars. The count ends
  // before this one, and it stays at two.
  GoWithHotDogTo(Scenes::CircusSorter, 2);
  PackFood();
  TimeController::Instance().SetLeftTime(0);
  Wait(1);
  Bring("Food", "Character_cat");
  EXPECT_EQ(GameProbe::Stars(), 2);
}

TEST_P(BurgersTest, TimeRunningOutAfterAServeEndsTheGameAtTheCounter) {
  GoWithHotDogTo(Scenes::CircusSorter, 1);
  EXPECT_THAT(ShownParts("Food/buns"), ElementsAre("hotdog_white"));
  EXPECT_THAT(ShownParts("Food/sauce"), ElementsAre("hotdog_mustard"));
  EXPECT_THAT(ShownParts("Food/ingridients"), ElementsAre("hotdog_onion", "hotdog_sausage", "hotdog_cheese"));
  PackFood();
  // Only at the older age is the bag dragged, so only there can it be dropped in the wrong place.
  // At the younger age the same helper would tap the bag and serve it.
  if (GetParam() == Age::AGE_FIVE_PLUS) {
    const Vec2 onCounter = World::Get("Food").Position();
    Bring("Food", "BushL");
    Wait(0.6f);
    EXPECT_EQ(World::Get("Food").Position(), onCounter);
  }
  Bring("Food", "Character_cat");

  // The next customer has ordered, and the kitchen is about to follow.
  ASSERT_TRUE(WaitUntil([] { return Sight::IsShown(World::Get("Wish")); }));
  // The serve came before the end of the count, so it does earn its star: one from before and this
  // one make 2. The trip to the kitchen must not happen any more.
  TimeController::Instance().SetLeftTime(0);
  Wait(2);
  EXPECT_EQ(SceneName(), "CircusSorter");
  EXPECT_EQ(GameProbe::Stars(), 2);
  ASSERT_TRUE(Robot(*this).Play(30));
  // One bag for 4 coins, and 4 more with two stars.
  EXPECT_EQ(CoinsController::GetCoins(), 8);
}

TEST_P(BurgersTest, AnOrderWithoutACustomerBeginsANewGame) {
  // Ends the old count first, so the time found below can only come from a new one.
  TimeController::Instance().SetLeftTime(0);
  GoWithHotDogTo(Scenes::CircusSorter, 0, "");
  ExpectFirstVisit();
}

TEST_P(BurgersTest, WrongChoicesChangeNothing) {
  GoWithHotDogTo(Scenes::CircusCooking);
  Bring("Buns/hotdog_black", "Plate");
  Bring("Buns/burger_white", "Plate");
  // A bun of the wrong colour and one of the wrong dish both leave the first step undone.
  EXPECT_EQ(State(), STATE_TAKE_BUN_BOTTOM);

  CookUntil(STATE_SELECT_SAUCE);
  Tap("Sauces/ketchup");
  // The order asks for mustard.
  EXPECT_EQ(State(), STATE_SELECT_SAUCE);

  CookUntil(STATE_TAKE_INGRIDIENTS);
  // Not ordered, and not yet due.
  Bring("cabbage_burger_hotdog", "hotdog_white/bottom");
  Bring("cheese_burger_hotdog", "hotdog_white/bottom");
  Wait(1);
  // Counted from 0, so 2 is the third step, the onion. Cabbage isn't in the order at all, and
  // cheese is, but only after onion and sausage.
  EXPECT_EQ(OutlinedStep(), 2);
  EXPECT_FALSE(Sight::IsShown(World::Get("hotdog_cheese")));

  CookUntil(STATE_ALL_DONE);
  Wait(0.9f);
  EXPECT_THAT(ShownParts("hotdog_white/bottom"),
              ElementsAre("top", "hotdog", "hotdog_onion", "hotdog_sausage", "hotdog_cheese"));
  // One mark for each of the six steps.
  EXPECT_EQ(Sight::AllShown(Sight::Named("Image_Mark")).size(), 6);
}

TEST_P(BurgersTest, TheOutlineLiesOnItsStepAndStopsAtTheLast) {
  GoWithHotDogTo(Scenes::CircusCooking);
  const auto expectOutlineOn = [this](std::string_view entry) {
    // The outline moves to its entry, so it is given time before the two centres are compared, to
    // within one pixel.
    Wait(0.6f);
    EXPECT_LT(glm::distance(Sight::AreaOf(World::Get("Image_Outline/frame")).Center(), Screen::Of(World::Get(entry))),
              1);
  };
  expectOutlineOn("Hotdog bun");
  // Key 3 picks the third entry, which has index 2.
  PressKey(Key::Digit3);
  expectOutlineOn("Onion");

  PressKey(Key::Digit6);
  Bring("Buns/hotdog_white", "Plate");
  EXPECT_EQ(State(), STATE_SELECT_SAUCE);
  // The bun is a finished step, but the outline already stands on the last of the six and must not
  // run past it.
  EXPECT_EQ(OutlinedStep(), 5);

  // Four steps: the keys past them change nothing.
  CircusKitchenTrip{"Character_cat", CircusSorterOrder{.ingridients = {INGRIDIENT_ONION}}}.CarryTo(
      Scenes::CircusCooking);
  // With one ingredient there are four steps: bun, sauce, onion and bun. Keys 5 and 6 therefore
  // have no entry and leave the outline at 0, while key 4 moves it to 3.
  Wait(3);
  PressKey(Key::Digit5);
  PressKey(Key::Digit6);
  EXPECT_EQ(OutlinedStep(), 0);
  PressKey(Key::Digit4);
  EXPECT_EQ(OutlinedStep(), 3);
}

TEST_P(BurgersTest, RubbingAsTheFingerShowsSpreadsTheSauceOnEitherDish) {
  for (const CircusSorterFoodType dish : EnumValues<CircusSorterFoodType>()) {
    CircusKitchenTrip{"Character_cat", CircusSorterOrder{.foodType = dish, .ingridients = {INGRIDIENT_ONION}}}.CarryTo(
        Scenes::CircusCooking);
    Wait(3);
    CookUntil(STATE_DRAW_SAUCE);
    Wait(2);
    const Vec2 bun = World::Find<CircusDish>()->RestingPlace();
    // One level stroke, from a unit left of the bun's middle to a unit right of it, has to be
    // enough for both dishes.
    Drag(Screen::Of(bun - Vec2(1, 0)), Screen::Of(bun + Vec2(1, 0)));
    Wait(1.2f);
    EXPECT_EQ(State(), STATE_TAKE_INGRIDIENTS) << EnumName(dish);
  }
}

TEST_P(BurgersTest, SauceSpreadBeforeTheCloseUpLeavesTheWholeKitchenInView) {
  GoWithHotDogTo(Scenes::CircusCooking);
  Bring("Buns/hotdog_white", "Plate");
  Tap("Sauces/mustard");
  // Short on purpose: the sauce has to be spread before the close-up begins. The test above waits
  // 2 s at the same stage.
  Wait(0.5f);
  const Rect sauce = Sight::AreaOf(World::Get("bottom/hotdog"));
  Down(sauce.min);
  for (const Vec2 corner : {Vec2(sauce.max.x, sauce.min.y), sauce.max, Vec2(sauce.min.x, sauce.max.y)}) {
    // Pulls each corner a tenth of the way to the middle, so a corner at 0 with the middle at 100
    // becomes 10. After the corners two strokes cross the sauce at half height.
    Slide(glm::mix(corner, sauce.Center(), 0.1f), 0.05f);
  }
  Slide({sauce.min.x, sauce.Center().y}, 0.05f);
  Slide({sauce.max.x, sauce.Center().y}, 0.05f);
  Up();
  Wait(3);
  EXPECT_EQ(State(), STATE_TAKE_INGRIDIENTS);
  // The size that shows the whole kitchen. A close-up that still came after the sauce was done
  // would leave another one.
  EXPECT_EQ(Camera::Main().Size(), 5.4f);
  EXPECT_THAT(Sounds(), Not(Contains("zb-78")));
}

TEST_P(BurgersTest, RandomTouchesOnANarrowScreenLeaveTheGameFinishable) {
  Display::Resize({900, 720});
  RandomSpots anywhere(7, {10, 10}, {790, 600});
  for (int round = 0; round < 25; ++round) {
    for (int touch = 0; touch < 20; ++touch) {
      // Each round makes ten drags and twenty taps, as the tap follows on even and odd touches
      // alike.
      if (touch % 2 == 0) Drag(anywhere(), anywhere(), 0.05f);
      Tap(anywhere());
    }
    Robot(*this).Play(0.7f);
  }
  EXPECT_TRUE(Robot(*this).Play(90));
}

TEST_P(BurgersTest, BackWorksAtAnyMomentAndTheNextGameStartsClean) {
  // While the customer walks in; just before the kitchen would open; in the middle of a dish.
  for (const float seconds : {1.f, 5.3f, 9.f}) {
    Robot(*this).Play(seconds);
    // Enters the game anew, so each moment is counted from a first visit and not from where the
    // last one stopped.
    GoBackAndEnterAgain();
  }
  // Just before the counter would open.
  GoWithHotDogTo(Scenes::CircusCooking);
  CookUntil(STATE_ALL_DONE);
  // The dish is done and the kitchen is about to close, so going back has to win over the change
  // of scene that is due.
  Wait(0.8f);
  GoBackAndEnterAgain();
  // While the customer takes the bag and pays.
  GoWithHotDogTo(Scenes::CircusSorter);
  PackFood();
  Bring("Food", "Character_cat");
  GoBackAndEnterAgain();
}

TEST_P(BurgersTest, TheSceneryAnswersATap) {
  Tap("Ropes");
  EXPECT_EQ(World::Get("Ropes").Get<Animator>().State(), "touched");
  EXPECT_THAT(Sounds(), Contains("knopka"));
}

}  // namespace
