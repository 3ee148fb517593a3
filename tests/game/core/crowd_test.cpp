/*
 * Watches the background customers at their tables: that every seat is taken, that food moves
 * between table and paw, and that destroying the crowd ends its scheduled work.
 */
#include "game/core/crowd/sorter_bg_customer.h"
#include "tests/support/game_test.h"

namespace {

class CrowdTest : public GameTest {
 protected:
  void SetUp() override {
    Open("Crowd");
    Step();
  }

  // Customers are matched to seats by position alone, so this works only while they sit within
  // 0.01 of the seat; a free seat gives an empty handle.
  static Handle<Object> SittingAt(std::string_view seat) {
    for (const Handle<SorterBgCustomer>& customer : World::All<SorterBgCustomer>()) {
      if (glm::distance(customer->Self().Position(), World::Get(seat).Position()) < 0.01f) return customer->Self();
    }
    return {};
  }
};

TEST_F(CrowdTest, EverySeatIsTakenFacingTheTableAndTheyBeginOneAfterAnother) {
  std::optional<float> lastStart;
  for (const std::string table : {"first_table", "second_table"}) {
    for (const std::string side : {"left", "right"}) {
      const Handle<Object> customer = SittingAt(fmt::format("{}/{}_seatemployed", table, side));
      ASSERT_TRUE(customer);
      EXPECT_EQ(customer->Scale().x, side == "left" ? 1 : -1);
      ASSERT_TRUE(WaitUntil([&] { return customer->Get<Animator>().State() != "Sit"; }, 2));
      // The first customer has no predecessor, and the fallback makes the difference exactly 0.75.
      // Each later one must begin 0.48 to 1.02 seconds after the one before.
      EXPECT_NEAR(Time() - lastStart.value_or(Time() - 0.75f), 0.75f, 0.27f);
      lastStart = Time();
    }
  }
}

TEST_F(CrowdTest, FoodGoesFromTheTableIntoThePawAndBack) {
  const Sprite& paw = SittingAt("first_table/right_seatemployed")->Child("Telo/Ruka_2/dishes_11").Get<Sprite>();
  const auto foods = World::Get("first_table/right_food").Children();
  // Exactly one of the two foods is on the table, and that one is followed.
  ASSERT_NE(foods[0]->IsOn(), foods[1]->IsOn());
  const Object& food = *foods[foods[0]->IsOn() ? 0 : 1];
  ASSERT_TRUE(WaitUntil([&] { return !food.IsOn(); }));
  EXPECT_EQ(paw.Shown(), food.Get<Sprite>().Shown());
  EXPECT_TRUE(WaitUntil([&] { return food.IsOn(); }, 3));
}

TEST_F(CrowdTest, ItsCallsEndWithIt) {
  Wait(1);
  const int tweens = Tweens::Count();
  World::Get("crowd").Destroy();
  Step();
  EXPECT_EQ(Tweens::Count(), tweens - 4);
  // Calls left behind by the destroyed crowd would come due during these seconds.
  Wait(5);
}

}  // namespace
