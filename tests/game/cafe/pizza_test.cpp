/*
 * Plays the pizza game across its counter and kitchen scenes, at both ages. The state that passes
 * between the scenes is kept in CafeSetting, so a test can either play from the first order or
 * fill the settings in and begin at a later point. Most tests stop the game somewhere, by time, by
 * the back button or by wild touches, and then check that stars, coins and pop-ups were counted
 * once and that the next game starts from nothing.
 */
#include "engine/ui/button.h"
#include "game/cafe/cafe_setting.h"
#include "game/cafe/pizza/cooking_pizza_controller.h"
#include "game/core/hud/back_button_controller.h"
#include "game/core/hud/pop_up_controller.h"
#include "game/core/hud/time_controller.h"
#include "game/core/progress/coins_controller.h"
#include "game/core/progress/data_controller.h"
#include "tests/robots/journey.h"
#include "tests/robots/robot.h"
#include "tests/support/mini_game_test.h"
#include "tests/support/random_spots.h"

namespace {

using Fendrel::Controllers::CafeCookingState;
using Fendrel::Controllers::CookingPizzaController;
using Fendrel::Settings::CafeSetting;
using testing::Contains;
using testing::Not;

class PizzaTest : public MiniGameTest, public testing::WithParamInterface<Age> {
 protected:
  // A fatal assertion returns from the function it stands in with a value of type void, which a
  // constructor can't do, so this one only records the failure.
  PizzaTest() { EXPECT_TRUE(EnterFromTheMap("CafeSorter", GetParam())); }

  static CafeSetting& Setting() { return *CafeSetting::Instance(); }
  static bool Taps() { return GetParam() == Age::AGE_TWO_PLUS; }
  static bool CanTouch(const char* path) { return Sight::IsTouchable(World::Find(path)); }
  static Vec2 PlaceOf(std::string_view path) { return Screen::Of(World::Get(path)); }

  void Enter() { ASSERT_TRUE(Journey::Enter(*this, "CafeSorter")); }

  // Spares the first client's order and the kitchen: the counter opens with that pizza ready to bake.
  void OpenCounterWithAPizza(const char* client = "char_cat_dad") {
    // The order counts: the settings are filled in while another scene is open, and are ready when
    // the counter opens.
    Open("LevelSelection");
    Setting().pizzaName = "pizza_salami";
    Setting().spawnClientName = client;
    Setting().clientPos = {-1.5f, -2.4f};
    Setting().isSpawnClient = true;
    // Enough that the count doesn't end by itself; tests that need its end set a smaller value
    // afterwards.
    TimeController::Instance().SetLeftTime(100);
    Open("CafeSorter");
    ASSERT_TRUE(WaitUntil([] { return CanTouch("pissa_pack"); }));
  }

  // The mushroom pizza takes two of cheese, two mushrooms and a pepper.
  void PlayToTheMushroomToppings() {
    Open("LevelSelection");
    Setting().pizzaName = "pizza_mushroom";
    Open("CafeCooking");
    // The robot does the work before the toppings. Both conditions are needed, as the cheese has
    // to be touchable and the controller has to be in the state that takes it.
    PlayUntil([] {
      return CanTouch("product_containers/pizza_mushroom/cheese") &&
             World::Find<CookingPizzaController>()->State() == CafeCookingState::MOVE_INGREDIENT_STATE;
    });
  }

  // The finger stays down for a while after the piece has landed.
  void Offer(const std::string& topping) {
    // Drops earlier sounds, so each offer is judged by its own.
    TakeEvents();
    Down(PlaceOf("product_containers/pizza_mushroom/" + topping));
    // At the younger age the press alone sends the topping; at the older one it has to be dragged
    // to the table.
    if (!Taps()) Slide(PlaceOf("table_surface"), 0.3f);
    Wait(2);
    Up();
  }

  static std::size_t IconsLeft() {
    return Sight::AllShown([](const Object& each) { return each.Name() == "plate"; }).size();
  }

  void ExpectAFreshGame() {
    EXPECT_EQ(Setting().coutServicedClients, 0);
    EXPECT_FALSE(Setting().endOfGame);
    // Read before the wait for the kitchen, during which the count may run. TimeOver's 195 s are
    // enough to outlast a whole count.
    EXPECT_GT(GameProbe::TimeLeft(), 188);
    ASSERT_TRUE(WaitForScene("CafeCooking"));
    EXPECT_EQ(Setting().spawnClientName, "char_cat_dad");
    EXPECT_TRUE(Setting().lastSpawnClient.empty());
  }
};

TEST_P(PizzaTest, AChildServesThreePizzasInTimeAndOpensTheNextGame) {
  Robot child(*this, Robot::kChildsPace);
  float timeLeft = 0;
  ASSERT_TRUE(child.PlayUntil(
      [&] {
        // Keeps the last reading before there are stars. Once the pop-up has ended the count, the
        // time the child really had left can no longer be read.
        if (!GameProbe::Stars()) timeLeft = GameProbe::TimeLeft();
        return GameProbe::Stars().has_value();
      },
      300));
  EXPECT_GT(timeLeft, 15);
  EXPECT_THAT(Sounds(), Contains("mom_thanks").Times(1));
  EXPECT_THAT(Sounds(), Not(Contains("zb-73")));
  ASSERT_TRUE(child.Play(30));
  EXPECT_EQ(GameProbe::Stars(), 3);
  EXPECT_EQ(CoinsController::GetCoins(), 6);
  EXPECT_TRUE(DataController::GetLocationInfo(LocationType::LOCATION_BEACH).IsGameTypeOpen(GameType::GAME_FEEDER));

  // The pop-up's end of the count, with time left, must not reach the next game.
  Enter();
  ExpectAFreshGame();
}

TEST_P(PizzaTest, TimeOverLetsThePizzaBeFinishedAndTheNextGameStartsClean) {
  Wait(195);
  EXPECT_EQ(SceneName(), "CafeCooking");
  PlayToTheMap();
  EXPECT_EQ(GameProbe::Stars(), 1);
  EXPECT_EQ(CoinsController::GetCoins(), 2);
  // This number isn't set back between games, so it is 2 after the next one.
  EXPECT_EQ(PopUpController::timesShown(), 1);

  Enter();
  ExpectAFreshGame();
  PlayToTheMap();
  EXPECT_EQ(GameProbe::Stars(), 3);
  EXPECT_EQ(PopUpController::timesShown(), 2);
}

TEST_P(PizzaTest, TimeOverAtAnyMomentOfAHandOverEndsTheGameOnce) {
  int games = 0;
  for (const float seconds : {0.1f, 0.6f, 0.9f, 1.2f, 1.6f, 2.5f, 5.5f}) {
    SCOPED_TRACE(seconds);
    OpenCounterWithAPizza();
    // The moments are measured from the point where the pack leaves the counter: with 0.1 the
    // count ends at the start of the hand-over, with 5.5 well after it.
    PlayUntil([] { return !World::Get("pissa_pack").IsOn(); });
    TimeController::Instance().SetLeftTime(seconds);
    const int coins = CoinsController::GetCoins();
    PlayToTheMap();
    EXPECT_EQ(PopUpController::timesShown(), ++games);
    EXPECT_THAT(GameProbe::Stars(), testing::AnyOf(1, 2));
    // Two coins for each star. The count may end before or after the next order is under way, so
    // one star and two are both right, but the coins must agree with them.
    EXPECT_EQ(CoinsController::GetCoins() - coins, 2 * GameProbe::Stars().value_or(0));
  }
}

TEST_P(PizzaTest, BackAtAnyMomentForgetsTheGame) {
  // From the hand-over, through the next order and the change of scene, into the kitchen.
  for (const float seconds : {0.2f, 1.f, 3.f, 5.8f, 6.2f, 6.6f, 10.f, 23.f}) {
    SCOPED_TRACE(seconds);
    OpenCounterWithAPizza();
    Robot(*this).Play(seconds);
    ASSERT_TRUE(WaitUntil([] { return !GameProbe::IsLoading(); }));
    // Another load may begin just after one has ended. The short pause and second check wait for
    // that one too, so the tap doesn't fall into a change of scene.
    Wait(0.05f);
    ASSERT_TRUE(WaitUntil([] { return !GameProbe::IsLoading(); }));
    // Found through its controller, which works in the counter and in the kitchen alike.
    Tap(World::Find<BackButtonController>()->Self().FindInTree<Button>()->Self());
    ASSERT_TRUE(WaitForScene("LevelSelection"));
    Enter();
    ExpectAFreshGame();
  }
}

TEST_P(PizzaTest, OnlyTheWantedToppingCountsAndAHeldFingerAddsItOnce) {
  PlayToTheMushroomToppings();
  // Five icons at the start, and cheese is wanted first. A mushroom is refused and leaves 5, a
  // cheese leaves 4, a pepper is refused, the second cheese leaves 3, a third is one too many, and
  // only then does a mushroom count and leave 2. The two refusals have different lines.
  const struct {
    const char* topping;
    std::size_t iconsLeft;
    const char* complaint;
  } steps[] = {{"mushroom", 5, "zb-72"}, {"cheese", 4, nullptr}, {"pepper", 4, "zb-72"},
               {"cheese", 3, nullptr},   {"cheese", 3, "zb-73"}, {"mushroom", 2, nullptr}};
  for (const auto& step : steps) {
    SCOPED_TRACE(step.topping);
    Offer(step.topping);
    EXPECT_EQ(IconsLeft(), step.iconsLeft);
    for (const std::string line : {"zb-72", "zb-73"}) {
      // The line that belongs to the step must be heard exactly once, although the finger is held
      // for two seconds, and the other not at all.
      EXPECT_THAT(Sounds(), Contains(line).Times(step.complaint && line == step.complaint ? 1 : 0));
    }
  }
  EXPECT_EQ(Sight::AllShown(Sight::Showing("cheese_layer")).size(), 3);
  EXPECT_EQ(Sight::AllShown(Sight::Showing("mushroom_layer")).size(), 1);
  EXPECT_FALSE(Sight::FirstShown(Sight::Showing("parsley_layer")));
}

TEST_P(PizzaTest, TheDoughKeepsItsSizeBetweenTouchesAndTheSauceWaitsForItsLine) {
  PlayUntil([] { return CanTouch("roll_dough"); });
  const Object& dough = World::Get("roll_dough");
  for (int touch = 0; touch < 2; ++touch) {
    Down(Screen::Of(dough));
    Slide(Screen::Of(dough.Position() + Vec2(0, 2)), 0.3f);
    Step();
    Up();
  }
  // The size after two equal strokes. Had the second begun from the starting size, the dough would
  // be as it is after one.
  EXPECT_NEAR(dough.Scale().x, 0.24f, 0.001f);

  PlayUntil([&] { return !dough.IsOn(); });
  // Not touchable at the moment the dough goes, but within two seconds of it.
  EXPECT_FALSE(CanTouch("sauce"));
  EXPECT_TRUE(WaitUntil([] { return CanTouch("sauce"); }, 2));
}

TEST_P(PizzaTest, WildTapsAndDragsLeaveTheGameFinishable) {
  // Anywhere but the back button's two corners.
  RandomSpots anywhere(7, {0, 0}, {1120, 719});
  Robot robot(*this);
  for (int round = 0; round < 200 && !GameProbe::Stars(); ++round) {
    for (int touch = 0; touch < 8; ++touch) Tap(anywhere());
    Drag(anywhere(), anywhere(), 0.1f);
    robot.Play(2);
  }
  PlayToTheMap();
  // Without any stars this expects -2, which no wallet holds, so a game that never ended can't
  // pass as 0 coins for 0 stars.
  EXPECT_EQ(CoinsController::GetCoins(), 2 * GameProbe::Stars().value_or(-1));
}

INSTANTIATE_TEST_SUITE_P(BothAges, PizzaTest, testing::Values(Age::AGE_TWO_PLUS, Age::AGE_FIVE_PLUS));

// A type of its own gives these tests their own list of ages. The tests of PizzaTest belong to
// that suite and aren't run again here.
class PizzaTapTest : public PizzaTest {};

// Only the Russian thanks outlast the flight of both coins.
TEST_P(PizzaTapTest, TimeOverBetweenTheLastCoinAndTheWalkOutEndsTheGame) {
  options.language = "Russian";
  ASSERT_TRUE(EnterFromTheMap("CafeSorter", GetParam()));
  OpenCounterWithAPizza("char_dog_mom");
  Tap("pissa_pack");
  ASSERT_TRUE(WaitUntil([] { return CoinsController::GetCoins() == 2; }, 5));
  // The coins are in but the client isn't noted as the last one yet, so the count ends exactly in
  // between.
  ASSERT_THAT(Setting().lastSpawnClient, testing::IsEmpty());
  TimeController::Instance().SetLeftTime(0);
  ASSERT_TRUE(WaitUntil(GameProbe::IsPopupShowing, 3));
  EXPECT_EQ(GameProbe::Stars(), 1);
}

INSTANTIATE_TEST_SUITE_P(Younger, PizzaTapTest, testing::Values(Age::AGE_TWO_PLUS));

class PizzaDragTest : public PizzaTest {};

TEST_P(PizzaDragTest, WhatIsDroppedShortGlidesBack) {
  const auto expectBack = [this](const Object& thing) {
    const Vec2 home = thing.Position();
    Drag(Screen::Of(thing), Screen::Of(home + Vec2(0, -1)));
    // Still away from home right after the release, and home 0.6 s later: the thing glides and
    // doesn't jump.
    EXPECT_LT(thing.Position().y, home.y - 0.5f);
    Wait(0.6f);
    EXPECT_LT(glm::distance(thing.Position(), home), 0.001f);
  };
  ASSERT_TRUE(WaitForScene("CafeCooking"));
  expectBack(World::Get("dough_1"));
  PlayUntil([] { return CanTouch("pissa_pack"); });
  expectBack(World::Get("pissa_pack"));
  // A pack dropped short of the client is not sold.
  EXPECT_EQ(CoinsController::GetCoins(), 0);
}

INSTANTIATE_TEST_SUITE_P(Older, PizzaDragTest, testing::Values(Age::AGE_FIVE_PLUS));

}  // namespace
