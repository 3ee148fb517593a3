/*
 * Plays the beach feeding game, in which customers wait with an order, foods go from the counter
 * onto a tray, and the tray goes to the customer for coins. For the older age the test drags the
 * tray itself; for the younger one it is served without that. The helpers look up the current
 * customer and tray afresh on each call, because both are replaced as the game goes on. Tests that
 * count sounds take the earlier events first.
 */
#include <set>

#include "game/core/hud/time_controller.h"
#include "game/core/progress/coins_controller.h"
#include "tests/robots/journey.h"
#include "tests/robots/robot.h"
#include "tests/support/mini_game_test.h"
#include "tests/support/random_spots.h"

namespace {

using testing::Contains;
using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;

constexpr Age kAges[] = {Age::AGE_TWO_PLUS, Age::AGE_FIVE_PLUS};

class BeachFeeding : public MiniGameTest {
 protected:
  void Begin(Age age) { OpenAtAge("BeachFeeding", age); }

  // A customer counts as waiting while it has a touch area, so those that are walking or have left
  // are dropped though they remain children.
  static std::vector<Handle<Object>> Waiting() {
    std::vector<Handle<Object>> customers = World::Get("Customers").Children();
    std::erase_if(customers, [](Handle<Object> each) { return !Screen::TouchArea(*each); });
    return customers;
  }
  // Inactive foods stay below the holder for reuse, so the name alone is not enough.
  static std::vector<std::string> FoodsIn(const Object& holder) {
    std::vector<std::string> foods;
    for (const Handle<Object>& each : holder.Descendants()) {
      if (each->IsActive() && each->Name().starts_with("FOOD_")) foods.push_back(each->Name());
    }
    return foods;
  }
  static std::vector<std::string> OrderOf(const Object& customer) { return FoodsIn(customer.Child("order")); }
  static std::string FruitNotOrderedBy(const Object& customer) {
    for (const Handle<Object>& fruit : World::Get("FruitStand").Children()) {
      if (std::ranges::count(OrderOf(customer), fruit->Name()) == 0) return fruit->Name();
    }
    return {};
  }
  // Drinks are in the icebox and other foods on the stand: FOOD_DRINK_RED is looked up in the
  // first, FOOD_FRUIT_PINK in the second.
  static Object& OnCounter(const std::string& food) {
    return World::Get(Text::Contains(food, "DRINK") ? "Icebox" : "FruitStand").Child(food);
  }
  static Object& CurrentTray() { return *Sight::FirstTouchable(Sight::Named("Tray")); }

  // If nobody comes in time, at(0) throws and ends the test instead of handing out a bad
  // reference.
  Object& AwaitCustomer() {
    WaitUntil([] { return !Waiting().empty(); });
    return *Waiting().at(0);
  }
  // Two taps at most: if the other door is open, the first one closes it and the second opens this
  // one. A food that can already be touched gets no tap here, as it would be taken.
  void Uncover(const std::string& food) {
    for (int taps = 0; taps < 2 && !Sight::IsTouchable(OnCounter(food)); ++taps) {
      Tap(OnCounter(food));
      Wait(0.4f);
    }
  }
  void Take(const std::string& food) {
    Uncover(food);
    Tap(OnCounter(food));
  }
  void DragTrayTo(const Object& target) { Drag(Screen::Middle(CurrentTray()), Screen::Middle(target)); }
  void EndTheTime() {
    TimeController::Instance().SetLeftTime(0);
    Step(3);
  }
};

TEST_F(BeachFeeding, AChildOfEitherAgeEarnsThreeStarsAndOpensTheNextGame) {
  for (const Age age : kAges) {
    ASSERT_TRUE(EnterFromTheMap("BeachFeeding", age));
    ASSERT_TRUE(Robot(*this, Robot::kChildsPace).Play(120));
    EXPECT_EQ(GameProbe::Stars(), 3);
    EXPECT_GE(CoinsController::GetCoins(), 5);
    EXPECT_TRUE(Journey::Enter(*this, "FairSorter"));
  }
}

TEST_F(BeachFeeding, ACustomerEatsEverythingButPaysOnlyForWhatItOrdered) {
  const struct {
    // The same ordered food twice still pays one coin, a wrong food beside a right one costs
    // nothing, and wrong foods alone pay nothing.
    int right, wrong, coins;
  } cases[] = {{1, 0, 1}, {2, 0, 1}, {1, 1, 1}, {0, 2, 0}};
  for (const auto& each : cases) {
    Begin(Age::AGE_FIVE_PLUS);
    Object& customer = AwaitCustomer();
    for (int i = 0; i < each.right; ++i) Take(OrderOf(customer).at(0));
    for (int i = 0; i < each.wrong; ++i) Take(FruitNotOrderedBy(customer));
    TakeEvents();
    DragTrayTo(customer);
    Wait(7);
    // One eating sound per food, right or wrong.
    EXPECT_EQ(TimesPlayed("Klient est"), each.right + each.wrong);
    EXPECT_THAT(GameProbe::TableCoins(), SizeIs(each.coins));
  }
}

TEST_F(BeachFeeding, ATrayThatNobodyTakesGoesHomeEvenIfItWasGrabbedWhileSlidingIn) {
  Begin(Age::AGE_FIVE_PLUS);
  const Vec2 home = CurrentTray().Position();
  Tap(OnCounter("FOOD_FRUIT_PINK"));
  EXPECT_THAT(FoodsIn(CurrentTray()), IsEmpty()) << "nobody is waiting yet";

  Object& customer = AwaitCustomer();
  DragTrayTo(customer);
  Wait(0.6f);
  EXPECT_THAT(Waiting(), SizeIs(1)) << "an empty tray is no meal";

  // Five taps, but the tray holds three foods.
  for (int taps = 0; taps < 5; ++taps) Take("FOOD_FRUIT_PINK");
  EXPECT_THAT(FoodsIn(CurrentTray()), SizeIs(3));
  DragTrayTo(customer);
  // After 0.15 seconds the next tray is still sliding in. Grabbed there and dropped on the sun, it
  // must return to the home noted at the start, not to the point where it was grabbed.
  Wait(0.15f);
  DragTrayTo(World::Get("sun"));
  Wait(0.6f);
  EXPECT_LT(glm::distance(CurrentTray().Position(), home), 0.01f);
}

TEST_F(BeachFeeding, AYoungerChildCanTakeOnlyWhatIsOrderedAndItIsServedByItself) {
  Begin(Age::AGE_TWO_PLUS);
  Object& customer = AwaitCustomer();
  ASSERT_THAT(OrderOf(customer), SizeIs(1));
  Take(FruitNotOrderedBy(customer));
  EXPECT_THAT(FoodsIn(CurrentTray()), IsEmpty());
  Wait(6);
  EXPECT_THAT(Waiting(), SizeIs(1)) << "only taking a food brings on the next customer";

  // The repeated taps on the ordered food must not serve it again: one meal and one coin.
  for (int taps = 0; taps < 3; ++taps) Take(OrderOf(customer).at(0));
  Wait(7);
  EXPECT_EQ(CoinsController::GetCoins(), 1);
  EXPECT_EQ(TimesPlayed("Klient est"), 1);
}

TEST_F(BeachFeeding, AFoodTakenAsItsCustomerGivesUpIsClearedAwayForTheNext) {
  Begin(Age::AGE_TWO_PLUS);
  Object& first = AwaitCustomer();
  const float seatedAt = Time();
  WaitUntil([] { return Waiting().empty(); });
  // Counted in whole frames, because the second run below has to hit an exact frame.
  const int patienceFrames = ToInt(std::round((Time() - seatedAt) * kFramesASecond));
  EXPECT_NEAR(patienceFrames, 15 * kFramesASecond, 2);
  const std::string food = OrderOf(first).at(0);

  // The same seed plays the same again. A customer leaves in the frame after its patience has run out.
  Begin(Age::AGE_TWO_PLUS);
  AwaitCustomer();
  const auto lastFrame = Frame::Number() + patienceFrames - 2;
  // Opening a door takes frames of its own, so the step after it is worked out from the absolute
  // frame number.
  Uncover(food);
  Step(static_cast<int>(lastFrame - Frame::Number()));
  Tap(OnCounter(food));
  ASSERT_THAT(FoodsIn(CurrentTray()), SizeIs(1));
  // The next customer must want something else, or a food left on the tray would rightly be its
  // meal and the check below would prove nothing.
  ASSERT_THAT(OrderOf(AwaitCustomer()), Not(Contains(food)));
  Wait(1);
  EXPECT_THAT(FoodsIn(World::Get("Trays")), IsEmpty());
  EXPECT_THAT(Sight::AllShown(Sight::Named("Tray_Front")), SizeIs(1));
}

TEST_F(BeachFeeding, EveryFoodIsOrderedAndReusedFoodsAndTraysLookNew) {
  Begin(Age::AGE_TWO_PLUS);
  // Enough time for up to 80 customers, so the clock does not end the search for all foods.
  TimeController::Instance().SetLeftTime(1000);
  std::set<std::string> ordered;
  // Goes on until ten foods have been seen, but for at least 15 customers, so that foods and trays
  // come round again, and for 80 at most.
  for (int served = 0; served < 80 && (ordered.size() < 10 || served < 15); ++served) {
    const std::string food = OrderOf(AwaitCustomer()).at(0);
    ordered.insert(food);
    Wait(0.5f);
    Object& tray = CurrentTray();
    Take(food);
    // The path also checks that a reused tray starts filling from its first position again.
    const Sprite& taken = tray.Child("Positions/first/" + food).Get<Sprite>();
    const Sprite& front = tray.Child("Tray_Front").Get<Sprite>();
    ASSERT_EQ(taken.Alpha(), 1);
    ASSERT_EQ(front.Alpha(), 1);
    // The front of the tray has to be drawn over the food.
    ASSERT_GT(front.Order(), taken.Order());
    Wait(1.1f);
  }
  EXPECT_THAT(ordered, SizeIs(10));
}

TEST_F(BeachFeeding, OneDoorOfTheCoolBoxOpensAtATime) {
  Begin(Age::AGE_FIVE_PLUS);
  AwaitCustomer();
  Object& left = OnCounter("FOOD_DRINK_YELLOW");
  Object& right = OnCounter("FOOD_DRINK_RED");
  const struct {
    Object& tapped;
    bool leftIsOpen, rightIsOpen;
  } steps[] = {{left, true, false}, {right, false, false}, {right, false, true}};
  // With both doors shut, the first step opens the left one. Tapping the right one then merely
  // shuts the left, and it takes another step to open the right. The second tap of each pair falls
  // while a door moves and must do nothing.
  for (const auto& step : steps) {
    Tap(step.tapped);
    Tap(step.tapped);
    Wait(0.4f);
    EXPECT_EQ(Sight::IsTouchable(left), step.leftIsOpen);
    EXPECT_EQ(Sight::IsTouchable(right), step.rightIsOpen);
  }
  EXPECT_THAT(FoodsIn(CurrentTray()), IsEmpty());
}

TEST_F(BeachFeeding, TheEndWaitsForTheCoinsOnTheTableAndALateMealPaysNothing) {
  Begin(Age::AGE_FIVE_PLUS);
  // The first customer has 5 seconds to eat and pay. The second is served half a second before the
  // end, so just one coin is on the table.
  for (const float seconds : {5.f, 0.5f}) {
    Object& customer = AwaitCustomer();
    Take(OrderOf(customer).at(0));
    DragTrayTo(customer);
    Wait(seconds);
  }
  EndTheTime();
  Wait(10);
  // Even 10 seconds after the end the popup waits, until the coin is picked up.
  EXPECT_FALSE(GameProbe::IsPopupShowing());
  ASSERT_THAT(GameProbe::TableCoins(), SizeIs(1));
  Tap(*GameProbe::TableCoins().at(0));
  EXPECT_TRUE(WaitUntil(GameProbe::IsPopupShowing, 3));
  EXPECT_EQ(CoinsController::GetCoins(), 1);
}

TEST_F(BeachFeeding, WithoutATouchCustomersGiveUpAndTheGameEndsWithOneStar) {
  Begin(Age::AGE_FIVE_PLUS);
  ASSERT_TRUE(ReachesTheMap(75));
  EXPECT_EQ(GameProbe::Stars(), 1);
  EXPECT_EQ(CoinsController::GetCoins(), 0);
  EXPECT_THAT(Sounds(), testing::IsSupersetOf({"zb-32", "zb-33", "zb-27"}));
}

TEST_F(BeachFeeding, WildTouchesAndLeavingAtAnyMomentDoNoHarm) {
  for (const Age age : kAges) {
    Begin(age);
    // Leaves at five different moments and enters again each time, so anything left over from one
    // game would disturb the next.
    for (const float seconds : {0.1f, 4.f, 5.5f, 7.f, 9.f}) {
      Robot(*this).Play(seconds);
      Tap("BackButton");
      ASSERT_TRUE(ReachesTheMap(5));
      Open("BeachFeeding");
    }
    RandomSpots anywhere(7, {150, 0}, {1130, 560});
    for (int touches = 0; touches < 250; ++touches) Drag(anywhere(), anywhere(), 0.03f);
    // After all the wild dragging the robot must still be able to finish, and with two stars or
    // more.
    EXPECT_TRUE(Robot(*this).Play(120));
    EXPECT_GE(GameProbe::Stars(), 2);
  }
}

}  // namespace
