/*
 * Plays the forest picnic scene through simulated taps, drags and waits, and checks what a player
 * would get from it: marks, coins, stars, sounds and hints. A test opens the scene with Begin or
 * through Journey, takes a customer from AwaitOrder, puts food and drink on the tray with FillTray
 * and hands the tray over, or lets time run out instead. The helpers look objects up in the
 * running World when called, so they work only after a scene is open. StarRules is checked on its
 * own, without a scene.
 */
#include <algorithm>

#include "game/core/hud/star_rules.h"
#include "game/core/hud/time_controller.h"
#include "game/core/progress/coins_controller.h"
#include "game/core/tutorial/finger.h"
#include "game/forest/picnic/forest_counter.h"
#include "game/forest/picnic/forest_feeding_customer.h"
#include "game/forest/picnic/forest_feeding_item.h"
#include "tests/robots/journey.h"
#include "tests/robots/robot.h"
#include "tests/support/mini_game_test.h"

namespace {

using enum CustomerForestState;
using testing::Contains;
using testing::Not;

constexpr char kScene[] = "ForestFeeding";
// How long a customer waits for an order; the test of recalled items counts back from it to tap
// shortly before the end.
constexpr float kPatienceSeconds = 20.3f;

class PicnicTest : public MiniGameTest {
 protected:
  void Begin(Age age) { OpenAtAge(kScene, age); }

  // Gives the first match in World's order, or an empty handle, which lets the waits below test
  // the result as a bool.
  static Handle<ForestFeedingCustomer> Customer(CustomerForestState state) {
    for (const auto& customer : World::All<ForestFeedingCustomer>()) {
      if (customer->Is(state)) return customer;
    }
    return {};
  }

  // Looks the customer up again after the wait, because the predicate hands back only a bool.
  // EXPECT is used since ASSERT cannot stand in a function that returns a value.
  ForestFeedingCustomer& AwaitOrder() {
    EXPECT_TRUE(WaitUntil([] { return bool(Customer(STATE_WAITING_ORDER)); }));
    return *Customer(STATE_WAITING_ORDER);
  }

  // The wish is the icon switched on under the customer's cloud whose parent is `container`. An
  // icon must be on there, because the search result is dereferenced directly.
  static Object& WishOf(const ForestFeedingCustomer& customer, std::string_view container) {
    const auto icons = customer.Root().Child("helper_cloud").Descendants();
    return **std::ranges::find_if(icons,
                                  [&](auto icon) { return icon->IsOn() && icon->Parent()->Name() == container; });
  }

  // Taps a burger and a thermos, each the wished one or another, and waits for both to land.
  void FillTray(const ForestFeedingCustomer& customer, bool rightFood = true, bool rightDrink = true) {
    const std::string food = WishOf(customer, "food_container").Name();
    const std::string drink = WishOf(customer, "drink_container").Name();
    for (const char* button : {"MeatBurger", "GreenBurger", "Panini", "SausageBurger"}) {
      // With `rightFood` false the three other burgers are all tapped, not just one: for the wish
      // "panini" those are MeatBurger, GreenBurger and SausageBurger. The drinks below work the
      // same way, with two wrong thermoses. The tray must still take one of a kind.
      if ((Text::Lower(button) == food) == rightFood) Tap(button);
    }
    for (const std::string fruit : {"apple", "orange", "kiwi"}) {
      if (drink.starts_with(fruit) == rightDrink) Tap(fruit + "_thermos");
    }
    EXPECT_TRUE(WaitUntil([] { return Tray().IsAllFoodOnTray(); }, 3));
  }

  // Found anew on each call, since a test may open the scene several times and a kept reference
  // could belong to the earlier one.
  static ForestFeedingTray& Tray() { return *World::Find<ForestCounter>()->CurrentTray(); }
  static Vec2 TrayPoint() { return Screen::Middle(World::Get("tray_pool")); }
  static int ItemsShown() {
    return std::ranges::count_if(World::All<ForestFeedingItem>(), [](auto item) { return item->Self().IsActive(); });
  }
  static bool IsFingerShown() {
    return std::ranges::any_of(World::All<Mirel_Tutorials::Finger>(),
                               [](auto finger) { return Sight::IsShown(finger->Self()); });
  }
};

TEST_F(PicnicTest, AChildEarnsThreeStarsAtBothAgesAndTheNextGameOpens) {
  StartWithPreferences(Journey::UnlockedUpTo(kScene));
  for (const Age age : {Age::AGE_TWO_PLUS, Age::AGE_FIVE_PLUS}) {
    // The first round has left the menu, so the second must go back there before an age can be
    // chosen.
    if (age == Age::AGE_FIVE_PLUS) Open("MainMenu");
    ASSERT_TRUE(Journey::ChooseAge(*this, age));
    ASSERT_TRUE(Journey::Enter(*this, kScene));
    // Coins of the first round are still there in the second, so the gain is compared and not the
    // total.
    const int coinsBefore = CoinsController::GetCoins();
    TakeEvents();
    ASSERT_TRUE(Robot(*this, Robot::kChildsPace).Play(120));
    const int meals = TimesPlayed("Smex 1");
    EXPECT_GE(meals, 5);
    // Two coins a meal, one for the right food and one for the right drink: five meals bring 10.
    EXPECT_EQ(CoinsController::GetCoins() - coinsBefore, 2 * meals);
    EXPECT_EQ(GameProbe::Stars(), 3);
  }
  EXPECT_TRUE(Journey::Enter(*this, "CafeSorter"));
}

TEST_F(PicnicTest, AMealIsMarkedAndPaidItemByItem) {
  // Every mix with at least one mistake; the fully right meal is covered by the robot's play
  // above.
  for (const auto& [food, drink] : {std::pair{true, false}, {false, true}, {false, false}}) {
    Begin(Age::AGE_TWO_PLUS);
    ForestFeedingCustomer& customer = AwaitOrder();
    FillTray(customer, food, drink);
    EXPECT_EQ(ItemsShown(), 2) << "one of each kind, however many are tapped";
    Tap(TrayPoint());
    Wait(4.5f);
    // A mark counts as shown at scale 1; before serving it is 0, as the test of the returning
    // customer checks.
    EXPECT_EQ(WishOf(customer, "food_container").Child(food ? "marks/success_mark" : "marks/fail_mark").Scale().x, 1);
    EXPECT_EQ(WishOf(customer, "drink_container").Child(drink ? "marks/success_mark" : "marks/fail_mark").Scale().x, 1);
    EXPECT_TRUE(Customer(STATE_WAITING_ORDER)) << "the next one comes while this one eats";
    ASSERT_TRUE(WaitUntil([&] { return customer.Is(STATE_CUSTOMER_IS_READY_TO_START); }));
    // The two bools add up as numbers: right food with a wrong drink pays 1, both wrong pay 0.
    EXPECT_EQ(CoinsController::GetCoins(), food + drink);
    EXPECT_THAT(Sounds(), Not(Contains("zb-27")));
  }
}

TEST_F(PicnicTest, WithoutInputItHintsAndEndsWithOneStar) {
  Begin(Age::AGE_TWO_PLUS);
  AwaitOrder();
  // The two waits bracket the hint: no finger 4.8 seconds after the order is awaited, and one by
  // 5.6.
  Wait(4.8f);
  EXPECT_FALSE(IsFingerShown());
  Wait(0.8f);
  EXPECT_TRUE(IsFingerShown());
  ASSERT_TRUE(ReachesTheMap(100));
  EXPECT_THAT(Sounds(), Contains("zb-27"));
  EXPECT_EQ(GameProbe::Stars(), 1);
  EXPECT_EQ(CoinsController::GetCoins(), 0);
}

TEST_F(PicnicTest, TheEndDoesNotWaitForACustomerWhoIsStillWalkingIn) {
  Begin(Age::AGE_TWO_PLUS);
  ForestFeedingCustomer& first = AwaitOrder();
  // The next one is sent when the first has left, unserved.
  ASSERT_TRUE(WaitUntil([&] { return first.Is(STATE_CUSTOMER_IS_READY_TO_START); }, 40));
  // NONE is the state of a customer still walking in, so this must be caught before it sits down.
  ASSERT_TRUE(WaitUntil([] { return bool(Customer(NONE)); }, 0.1f));
  ForestFeedingCustomer& walker = *Customer(NONE);
  // Leaves so little time that the game ends during the walk.
  TimeController::Instance().SetLeftTime(0.1f);
  ASSERT_TRUE(WaitUntil([] { return GameProbe::IsPopupShowing(); }, 3));
  EXPECT_TRUE(walker.Is(NONE)) << "still on its way to the rug";
  ASSERT_TRUE(ReachesTheMap(40));
  EXPECT_EQ(GameProbe::Stars(), 1);
}

// The total alone does not decide. Seven points from eight meals give two stars, yet five from
// five give three; 7.5 from eight still give three, while 4.5 from five stay at two.
TEST(PicnicStarsTest, NeverNoneAndHalfAMealShortOfFiveIsTwo) {
  const std::vector<std::pair<std::vector<float>, int>> cases{{{}, 1},
                                                              {{1, 1, 1}, 2},
                                                              {{1, 1, 1, 1, 0.5f}, 2},
                                                              {{1, 1, 1, 1, 1}, 3},
                                                              {{1, 1, 1, 1, 1, 0.5f}, 3},
                                                              {{1, 1, 1, 1, 1, 1, 0.5f, 0.5f}, 2},
                                                              {{1, 1, 1, 1, 1, 1, 1, 0.5f}, 3},
                                                              {{0, 0, 0, 0, 0}, 1}};
  for (const auto& [meals, stars] : cases) EXPECT_EQ(StarRules::ForServes(meals, 5), stars) << meals.size();
}

TEST_F(PicnicTest, ACustomerWhoRefusedATrayWhileWalkingInCanStillBeServed) {
  Begin(Age::AGE_FIVE_PLUS);
  ForestFeedingCustomer& first = AwaitOrder();
  FillTray(first);
  Drag(TrayPoint(), Screen::Middle(first.Root()));
  // Filled for the first customer, whose wish can still be read after serving, so that a full tray
  // is in hand when the second one appears.
  FillTray(first);
  Down(TrayPoint());
  ASSERT_TRUE(WaitUntil([] { return bool(Customer(NONE)); }));
  ForestFeedingCustomer& second = *Customer(NONE);
  ASSERT_TRUE(WaitUntil([&] { return std::abs(second.Root().Position().x) < 4; }));
  Slide(Screen::Middle(second.Root()), 0.1f);
  Up();
  // The tray let go over a customer who is walking in ends up empty, so it has to be filled again
  // below.
  EXPECT_TRUE(Tray().IsEmpty());

  // Addresses are compared to make sure that the one who refused is the one now waiting.
  ASSERT_EQ(&AwaitOrder(), &second);
  FillTray(second);
  Drag(TrayPoint(), Screen::Of(Vec2(0, 3)));
  Wait(0.6f);
  EXPECT_EQ(Tray().TrayObject().Position(), World::Get("tray_pool").Position()) << "a miss slides back, still full";
  Drag(TrayPoint(), Screen::Middle(second.Root()));
  EXPECT_TRUE(second.Is(STATE_GET_ORDER));
}

TEST_F(PicnicTest, ItemsOnTheirWayAreCalledBackWhenPatienceRunsOut) {
  // Still in the basket and being poured; in the air.
  for (const float lead : {0.2f, 1.2f}) {
    Begin(Age::AGE_TWO_PLUS);
    AwaitOrder();
    // Leads of 0.2 and 1.2 put the taps 20.1 and 19.1 seconds into the wait.
    Wait(kPatienceSeconds - lead);
    Tap("Panini");
    Tap("kiwi_thermos");
    // Places are taken at the tap, before anything has landed.
    EXPECT_FALSE(Tray().FreePlacesIsAvaliableOnTray());
    Wait(3);
    EXPECT_EQ(ItemsShown(), 0);
    EXPECT_TRUE(Tray().IsEmpty());

    // The same two items again: being called back must leave them and their places usable.
    Tap("Panini");
    Tap("kiwi_thermos");
    Wait(3);
    EXPECT_TRUE(Tray().IsAllFoodOnTray());
    EXPECT_EQ(ItemsShown(), 2);
  }
}

TEST_F(PicnicTest, ATrayHeldWhenPatienceRunsOutIsLetGo) {
  Begin(Age::AGE_FIVE_PLUS);
  FillTray(AwaitOrder());
  Down(TrayPoint());
  ASSERT_TRUE(WaitUntil([] { return !Customer(STATE_WAITING_ORDER); }));
  ForestFeedingCustomer& next = AwaitOrder();
  // The finger has been down since the first customer. If the tray were still held, this slide
  // would carry it to the next one and serve the order.
  Slide(Screen::Middle(next.Root()), 0.2f);
  Up();
  EXPECT_TRUE(next.TakesOrder());
  EXPECT_EQ(Tray().TrayObject().Position(), World::Get("tray_pool").Position());
}

TEST_F(PicnicTest, AReturningCustomerShowsTheSameWishOnTheOuterSideOfEitherSeat) {
  // The left seat is the mirrored one; games are played until somebody who sat there has come again.
  bool cameBackFromTheLeft = false;
  // Who comes and where they sit depends on the seed, so up to nine games are tried, and the last
  // check fails if none of them brought such a return.
  for (options.seed = 1; !cameBackFromTheLeft && options.seed < 10; ++options.seed) {
    Begin(Age::AGE_TWO_PLUS);
    std::map<std::string, std::string> wishOfLeftSitter;
    do {
      ForestFeedingCustomer& customer = AwaitOrder();
      FillTray(customer);
      const Object& root = customer.Root();
      Object& food = WishOf(customer, "food_container");
      EXPECT_TRUE(Sight::IsShown(food));
      EXPECT_EQ(food.Child("marks/success_mark").Scale().x, 0);
      // The mirrored seat must not turn the icon back to front, which a negative world scale would
      // mean.
      EXPECT_GT(food.WorldScale().x, 0);
      // Measured from the middle of the scene at x = 0: the wish lies farther out than the
      // customer, the tray place farther in.
      EXPECT_GT(std::abs(food.Position().x), std::abs(root.Position().x));
      EXPECT_LT(std::abs(customer.TrayPlace().x), std::abs(root.Position().x));
      if (wishOfLeftSitter.contains(root.Name())) {
        EXPECT_EQ(wishOfLeftSitter[root.Name()], food.Name());
        cameBackFromTheLeft = true;
      }
      // Stored after the comparison, or a first visit would be compared with itself. Only left
      // seats are stored, but the return may be to either side.
      if (root.Position().x < 0) wishOfLeftSitter[root.Name()] = food.Name();
      Tap(TrayPoint());
      Wait(1);
    } while (GameProbe::TimeLeft() > 8);
  }
  EXPECT_TRUE(cameBackFromTheLeft);
}

TEST_F(PicnicTest, WildTouchesLeaveItFinishable) {
  for (const Age age : {Age::AGE_TWO_PLUS, Age::AGE_FIVE_PLUS}) {
    Begin(age);
    // A fixed seed repeats the same touches on each run, so a failure can be replayed.
    Dice dice(7);
    const auto somewhere = [&](float top) { return Vec2(dice.Float(100, 1180), dice.Float(0, top)); };
    while (Time() < 45) {
      Tap(somewhere(280));
      Drag(dice.Int(0, 3) == 0 ? TrayPoint() : somewhere(280), somewhere(560), 0.05f);
    }
    EXPECT_TRUE(Robot(*this).Play(90));
  }
}

TEST_F(PicnicTest, NothingOfItIsHeardOnTheMapAfterBack) {
  Begin(Age::AGE_FIVE_PLUS);
  // In the pan, before the explanation, during a pour, in a meal and while coins fly.
  for (const float seconds : {0.5f, 3.5f, 6.6f, 10.f, 15.f}) {
    Robot(*this).Play(seconds);
    Tap("BackButton");
    ASSERT_TRUE(WaitForScene("LevelSelection"));
    Wait(0.5f);
    // Drops what was heard up to half a second after arrival, so that the seven seconds that
    // follow must be silent by themselves.
    TakeEvents();
    Wait(7);
    EXPECT_THAT(Sounds(), testing::IsEmpty()) << seconds;
    Open(kScene);
  }
}

}  // namespace
