/*
 * Plays the feeding game through its screen: it finds menu icons by what can be touched, serves a
 * coffee and a dessert to each guest, and compares coins, stars, sounds and hint fingers. The
 * helpers build on each other: a menu is awaited, an icon is tapped to make the product, and the
 * product is tapped to serve it. Coins are mostly compared as a difference, because several rounds
 * in one test share a wallet.
 */
#include "game/cafe/feeding/animal_feeding_behavior.h"
#include "game/cafe/feeding/clients_feeding_controller.h"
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

class CafeFeeding : public MiniGameTest {
 protected:
  // Children that are merely present don't count: the ones that can't be touched at the moment are
  // dropped, so an empty result can mean a closed menu as well as an empty parent.
  static std::vector<Handle<Object>> Touchable(std::string_view parent) {
    std::vector<Handle<Object>> children = World::Get(parent).Children();
    std::erase_if(children, [](const Handle<Object>& each) { return !Sight::IsTouchable(each); });
    return children;
  }
  static std::vector<Handle<Object>> Menu(const std::string& course) { return Touchable(course + "_menu_list"); }

  // An icon is right when an object of the same name is shown in its course's container. For an
  // icon named coffee_x the part before the first underscore gives coffee, and the path looked up
  // is coffee_container/coffee_x.
  static bool IsWished(const Object& icon) {
    const std::string course = Text::Split(icon.Name(), '_').front();
    return Sight::IsShown(World::Find(course + "_container/" + icon.Name()));
  }
  // Throws when no icon fits, so the menu has to be open first; Make sees to that through
  // AwaitMenu.
  static Object& Icon(const std::string& course, bool right) {
    for (const Handle<Object>& icon : Menu(course)) {
      if (IsWished(*icon) == right) return *icon;
    }
    throw std::runtime_error("no such icon of " + course);
  }
  static Handle<Object> DessertOnTray() {
    return Sight::FirstShown([](const Object& each) { return Text::Contains(each.Path(), "dessert_holder/"); });
  }
  static float Patience() { return World::Get("client_holder").Child(0).Child("patience_bar/progress").Scale().x; }

  // Waits for four touchable icons, so that no one picks from a menu that is still opening.
  void AwaitMenu(const std::string& course) {
    ASSERT_TRUE(WaitUntil([&] { return Menu(course).size() == 4; }));
  }
  void Make(const std::string& course, bool right) {
    AwaitMenu(course);
    Tap(Icon(course, right));
    ASSERT_TRUE(WaitUntil([] { return !Touchable("available_orders").empty(); }, 2));
  }
  // Taps the first product that can be touched. With two finished products waiting, that need not
  // be the one just made, so serve one before making the next.
  void Serve(const std::string& course, bool right) {
    Make(course, right);
    Tap(*Touchable("available_orders").at(0));
  }
  void AwaitNextGuest() {
    ASSERT_TRUE(WaitUntil([] { return !Touchable("clients_pool").empty(); }, 50));
  }
};

TEST_F(CafeFeeding, AChildOfEitherAgeEarnsThreeStarsAndOpensTheNextGame) {
  for (const Age age : {Age::AGE_TWO_PLUS, Age::AGE_FIVE_PLUS}) {
    options.seed = 1 + static_cast<int>(age);
    // Starting from empty preferences drops the coins and opened games of the age before, which is
    // why the exact 12 below holds in both rounds.
    StartWithPreferences("{}");
    ASSERT_TRUE(Journey::ChooseAge(*this, age));
    ASSERT_TRUE(Journey::Enter(*this, "CafeFeeding"));
    ASSERT_TRUE(Robot(*this, Robot::kChildsPace).Play(120));
    EXPECT_EQ(GameProbe::Stars(), 3);
    // Three guests at the full price of 4 coins each.
    EXPECT_EQ(CoinsController::GetCoins(), 12);
    EXPECT_TRUE(DataController::GetLocationInfo(LocationType::LOCATION_BEACH).IsGameTypeOpen(GameType::GAME_SORTER));
  }
}

TEST_F(CafeFeeding, AGuestPaysForWhatIsRightAndForOneMistake) {
  const struct {
    bool dessert, coffee;
    int coins;
    const char* line;
  } cases[] = {
      {true, true, 4, "zb-24"}, {true, false, 3, "zb-25"}, {false, true, 3, "zb-25"}, {false, false, 1, "zb-26"}};

  // Coffee and dessert both right pay 4, one mistake costs a single coin, and two mistakes still
  // leave 1. Either course may be the wrong one, with the same price and the same line.
  for (const auto& each : cases) {
    Open("CafeFeeding");
    const int before = CoinsController::GetCoins();
    Serve("coffee", each.coffee);
    AwaitMenu("dessert");
    EXPECT_THAT(Menu("coffee"), IsEmpty());
    // Takes out what was heard so far, so that the line found below belongs to the end of this
    // visit.
    TakeEvents();
    Serve("dessert", each.dessert);
    AwaitNextGuest();
    EXPECT_EQ(CoinsController::GetCoins() - before, each.coins);
    EXPECT_THAT(Sounds(), Contains(each.line));
  }
}

TEST_F(CafeFeeding, TheRightIconsChangePlacesFromGuestToGuest) {
  Open("CafeFeeding");
  // Reduces the icon's position to its signs, so {1, -1} means right of the middle and below it,
  // whatever the exact distance.
  const auto place = [](const std::string& course) { return glm::sign(Icon(course, true).LocalPosition()); };
  const Vec2 places[] = {{1, 1}, {-1, -1}, {1, -1}};
  for (int guest = 0; guest < 3; ++guest) {
    AwaitMenu("dessert");
    EXPECT_EQ(place("dessert"), places[guest]);
    // Coffee runs through the same places backwards: for guest 0 the dessert is at {1, 1} and the
    // coffee at places[2], which is {1, -1}.
    EXPECT_EQ(place("coffee"), places[2 - guest]);
    Serve("dessert", true);
    Serve("coffee", true);
  }
}

// The first guest's icons are top right in the dessert menu and bottom right in the coffee menu, by the screen's edge.
TEST_F(CafeFeeding, FingersPointAtTheOrderAfterThreeIdleSecondsWithoutHidingIt) {
  // Gives the part of the second rectangle that the first one covers: a 10 by 10 whole overlapped
  // on a 5 by 10 strip gives 0.5. The order of the arguments matters, since the result is divided
  // by the area of the second.
  const auto share = [](const Rect& part, const Rect& whole) {
    // Without the clamp to zero, rectangles apart on both axes would have two negative sides,
    // whose product looks like a real overlap.
    const Vec2 common = glm::max(glm::min(part.max, whole.max) - glm::max(part.min, whole.min), Vec2(0));
    return common.x * common.y / (whole.Size().x * whole.Size().y);
  };
  for (const glm::ivec2 shape : {glm::ivec2(1280, 720), glm::ivec2(1024, 768)}) {
    SCOPED_TRACE(shape.x);
    // Set before Start(), so that the game comes up in this shape.
    options.screenSize = shape;
    Start();
    Open("CafeFeeding");
    AwaitMenu("dessert");
    // 2.8 s and then 0.6 s more put the two checks on either side of the three idle seconds.
    Wait(2.8f);
    EXPECT_THAT(Fingers(), IsEmpty());
    Wait(0.6f);
    ASSERT_EQ(Fingers().size(), 2);
    std::vector<Handle<Object>> icons = Menu("dessert");
    std::ranges::copy(Menu("coffee"), std::back_inserter(icons));
    for (const char* course : {"dessert", "coffee"}) {
      const Rect wished = Sight::AreaOf(Icon(course, true));
      EXPECT_TRUE(std::ranges::any_of(
          Fingers(), [&](const Handle<Object>& finger) { return wished.Contains(Screen::Of(finger->Position())); }));
    }
    for (const Handle<Object>& finger : Fingers()) {
      const Rect hand = Sight::AreaOf(finger->Child("size/touch/hand"));
      // Its picture has a clear margin, so a hand that is all there may stick out by a little.
      EXPECT_GT(share({{0, 0}, shape}, hand), 0.95f);
      // The fingertip reaches into the wished icon, and the hand stays off the rest.
      for (const Handle<Object>& icon : icons) {
        EXPECT_LT(share(hand, Sight::AreaOf(*icon)), IsWished(*icon) ? 0.2f : 0.05f) << icon->Name();
      }
    }
    // Making a product counts as a touch: the fingers go at once and the idle time starts again.
    // Only one comes back, as the dessert no longer has to be chosen.
    Make("dessert", true);
    EXPECT_THAT(Fingers(), IsEmpty());
    Wait(3.4f);
    EXPECT_EQ(Fingers().size(), 1);
  }
}

TEST_F(CafeFeeding, WithoutATouchTheRoundStillEndsWithAStarForEachVisit) {
  Open("CafeFeeding");
  ASSERT_TRUE(WaitUntil(GameProbe::IsPopupShowing, 150));
  // The number of visits isn't fixed here; it is taken from how often this line was heard. The
  // lower bound of 2 keeps a round without any visit, 0 stars for 0 lines, from passing.
  EXPECT_EQ(GameProbe::Stars(), TimesPlayed("zb-27"));
  EXPECT_GE(GameProbe::Stars(), 2);
  EXPECT_EQ(CoinsController::GetCoins(), 0);
}

// A coin reaches the wallet just as the guest hops off the chair.
TEST_F(CafeFeeding, AVisitThatOutlastsTheTimeIsPlayedOutAndCounts) {
  Open("CafeFeeding");
  AwaitMenu("dessert");
  // The time runs out while the guest is still being served, so both courses below are given after
  // the end of the count.
  TimeController::Instance().SetLeftTime(0.1f);
  Serve("dessert", true);
  Serve("coffee", true);
  ASSERT_TRUE(WaitUntil(GameProbe::IsPopupShowing));
  EXPECT_EQ(GameProbe::Stars(), 1);
  Wait(3);
  EXPECT_EQ(CoinsController::GetCoins(), 4);
  EXPECT_THAT(Touchable("clients_pool"), IsEmpty());
}

TEST_F(CafeFeeding, AGuestWhoGivesUpLeavesNothingBehindForTheNext) {
  for (const bool lastMoment : {false, true}) {
    Open("CafeFeeding");
    Serve("dessert", true);
    AwaitMenu("coffee");
    // The drink is either left pulsing, or still being made.
    if (lastMoment) WaitUntil([] { return Patience() < 0.05f; }, 45);
    Tap(Icon("coffee", true));
    AwaitNextGuest();

    // The next guest is ready to order here, so whatever is still lit, shown, touchable or moving
    // would be left from the one who gave up.
    AwaitMenu("dessert");
    EXPECT_FALSE(Sight::IsShown(World::Find("coffee_machine/light")));
    EXPECT_FALSE(DessertOnTray());
    for (const Handle<Object>& product : World::Get("available_orders").Children()) {
      EXPECT_FALSE(product->IsOn() || product->Get<Collider>().IsEnabled() || Tweens::AnyOn(*product))
          << product->Name();
    }
    const int before = CoinsController::GetCoins();
    Serve("coffee", true);
    // A full 4 coins shows that the abandoned dessert and coffee aren't taken for this guest's
    // own.
    Serve("dessert", true);
    AwaitNextGuest();
    EXPECT_EQ(CoinsController::GetCoins() - before, 4);
  }
}

TEST_F(CafeFeeding, TheTrayIsClearedWithTheLastGuestWhoSharesIt) {
  Open("CafeFeeding");
  Serve("dessert", true);
  AwaitMenu("coffee");
  auto& level = *World::Find<Fendrel::Controllers::ClientsFeedingController>();
  const auto guests = World::All<Fendrel::Objects::AnimalFeedingBehavior>();
  // Both guests are made active by direct calls, so that they share one tray with a dessert on it.
  // Clearing for the first must keep the dessert, and clearing for the second must remove it.
  level.SetActiveClient(*guests.at(0));
  level.SetActiveClient(*guests.at(1));

  level.ClearSalver(*guests[0]);
  EXPECT_FALSE(level.CheckContainsClient(*guests[0]));
  EXPECT_TRUE(level.CheckContainsClient(*guests[1]));
  EXPECT_TRUE(DessertOnTray());
  level.ClearSalver(*guests[1]);
  EXPECT_FALSE(DessertOnTray());
  EXPECT_THAT(Menu("coffee"), IsEmpty());
}

TEST_F(CafeFeeding, HammeringLeavesItFinishable) {
  Open("CafeFeeding");
  RandomSpots anywhere(7, {0, 0}, {1280, 580});
  while (Time() < 55 && !GameProbe::IsPopupShowing()) Tap(anywhere());
  ASSERT_TRUE(Robot(*this).Play(120));
  EXPECT_EQ(GameProbe::Stars(), 3);
}

TEST_F(CafeFeeding, BackAtAnyMomentLeavesACleanStart) {
  // Ten moments, from 0.5 to 28.4 in steps of 3.1, each in a newly opened game. The robot's result
  // is ignored, since it is meant to be cut short.
  for (float moment = 0.5f; moment < 30; moment += 3.1f) {
    Open("CafeFeeding");
    Robot(*this).Play(moment);
    Tap("BackButton");
    ASSERT_TRUE(ReachesTheMap(5)) << moment;
    EXPECT_THAT(Fingers(), IsEmpty());
  }
  Open("CafeFeeding");
  // The interrupted rounds may have earned coins already, so only the gain of the last round is
  // compared with 12.
  const int before = CoinsController::GetCoins();
  ASSERT_TRUE(Robot(*this).Play(120));
  EXPECT_EQ(GameProbe::Stars(), 3);
  EXPECT_EQ(CoinsController::GetCoins() - before, 12);
}

}  // namespace
