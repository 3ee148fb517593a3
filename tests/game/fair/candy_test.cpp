/*
 * Plays the fair's candy stand through simulated touches and checks its trays, coins, stars, hint
 * finger and ending. SetUp enters the game from the map, and the suite runs once for each of two
 * ages. Most tests walk one cycle: wait for the choice of sweets, tap a cup and a lollipop, then
 * give the tray to the client. The helpers look up the active client's wish at the moment of the
 * call, so a sweet that is needed after the client changes has to be kept in a variable first.
 */
#include <set>

#include "game/core/hud/time_controller.h"
#include "game/core/progress/coins_controller.h"
#include "game/core/progress/data_controller.h"
#include "game/fair/candy/fair_feeding_controller.h"
#include "game/fair/candy/fair_feeding_spawner.h"
#include "game/fair/candy/fair_feeding_tray.h"
#include "game/fair/candy/sweet_button.h"
#include "game/fair/candy/sweet_row.h"
#include "tests/robots/journey.h"
#include "tests/robots/robot.h"
#include "tests/support/mini_game_test.h"
#include "tests/support/random_spots.h"

namespace {

using enum FairFeedingState;

constexpr Vec2 kTrayHome{0.6f, -2.53f};
constexpr Vec2 kClientsFace{0.3f, 0.4f};

class CandyStandTest : public MiniGameTest, public testing::WithParamInterface<Age> {
 protected:
  void SetUp() override { ASSERT_TRUE(EnterFromTheMap("FairFeeding", GetParam())); }

  static FairFeedingState State() { return World::Find<FairFeedingController>()->State(); }
  static FairFeedingClient& Client() { return World::Find<FairFeedingSpawner>()->ActiveClient(); }
  static Object& Tray() { return World::Get("tray_prefab"); }

  template <class Sweet>
  static Object& Button(std::string_view row, Sweet wished, bool right) {
    // Gives a wrong sweet that surely differs from the wish: a wish of value 0 yields value 1, and
    // any other wish yields value 0.
    const Sweet other = wished == Sweet(0) ? Sweet(1) : Sweet(0);
    return World::Get(row).Get<SweetRow>().ButtonFor(EnumWord(right ? wished : other));
  }
  static Object& Cup(bool right = true) { return Button("candy_container", Client().Wish().candies, right); }
  static Object& Lollipop(bool right = true) { return Button("lollipops_container", Client().Wish().lollipop, right); }

  void WaitFor(FairFeedingState state) {
    // A failed ASSERT leaves just this helper, not the calling test, so the test goes on after a
    // timeout.
    ASSERT_TRUE(WaitUntil([state] { return State() == state; }));
  }

  // As fast as the stand allows.
  void FillTray(bool rightCup = true, bool rightLollipop = true) {
    // The sweets are tapped only once the stand takes choices, and the closing wait leaves the
    // tray ready for GiveTray().
    WaitFor(STATE_CHOISE_ORDER);
    Tap(Cup(rightCup));
    Tap(Lollipop(rightLollipop));
    WaitFor(STATE_MOVE_TRAY_TO_CLIENT);
  }

  void GiveTray() {
    // The younger age gives the tray with a tap, the older one by dragging it to the client's
    // face.
    if (GetParam() == Age::AGE_TWO_PLUS) return Tap(Tray());
    Drag(Screen::Middle(Tray()), Screen::Of(kClientsFace));
  }

  static void ExpectEmptyTrayAtHome() {
    EXPECT_LT(glm::distance(Tray().Position(), kTrayHome), 0.01f);
    EXPECT_FLOAT_EQ(Tray().Scale().x, 0.8f);
    EXPECT_FALSE(Sight::IsShown(Tray().Child("board/sweets")));
    EXPECT_FALSE(Sight::IsShown(Tray().Child("glow")));
  }

  // Leaves the waiting client about that many seconds of patience.
  void WaitUntilPatienceLasts(float seconds) {
    const Object& line = Client().Self().Child("helper_cloud/patience_bar/progress");
    // The speed of the bar is measured over one second and turned into the length it has when the
    // wished time remains. If it shrinks from 0.80 to 0.78, it loses 0.02 a second, so 1.3 seconds
    // are left at 0.026.
    const float before = line.Scale().x;
    Wait(1);
    const float left = seconds * (before - line.Scale().x);
    ASSERT_TRUE(WaitUntil([&] { return line.Scale().x <= left; }, 41));
  }
};

INSTANTIATE_TEST_SUITE_P(Ages, CandyStandTest, testing::Values(Age::AGE_TWO_PLUS, Age::AGE_FIVE_PLUS),
                         [](const auto& age) { return EnumName(age.param); });

TEST_P(CandyStandTest, AChildEarnsThreeStarsAndSixCoins) {
  const auto& fair = DataController::GetLocationInfo(LocationType::LOCATION_FAIR);
  ASSERT_FALSE(fair.IsGameTypeFinished(GameType::GAME_FEEDER));
  ASSERT_TRUE(Robot(*this, Robot::kChildsPace).PlayUntil(GameProbe::IsPopupShowing, 47));
  ASSERT_TRUE(Robot(*this).Play(20));

  EXPECT_EQ(GameProbe::Stars(), 3);
  // Three trays with two right sweets each make 3 * 2 = 6 coins.
  EXPECT_EQ(CoinsController::GetCoins(), 6);
  EXPECT_TRUE(fair.IsGameTypeFinished(GameType::GAME_FEEDER));
}

TEST_P(CandyStandTest, EachRightSweetPaysACoinAndEveryTrayIsAStar) {
  FillTray(true, true);
  GiveTray();
  FillTray(false, true);
  // Both coins are from the first tray. The one right lollipop on the second tray is paid after
  // that tray is given, which brings the total to 3 at the next check.
  EXPECT_EQ(CoinsController::GetCoins(), 2);
  GiveTray();
  // A tray with two wrong sweets adds no coin but still counts towards the three stars.
  FillTray(false, false);
  EXPECT_EQ(CoinsController::GetCoins(), 3);
  GiveTray();

  // With no last coin to wait for, the game lasts as long as the count.
  ASSERT_TRUE(WaitUntil([] { return GameProbe::TimeLeft() < 0.5f; }));
  EXPECT_FALSE(GameProbe::IsPopupShowing());
  Wait(1);
  EXPECT_EQ(GameProbe::Stars(), 3);
  EXPECT_EQ(CoinsController::GetCoins(), 3);
}

TEST_P(CandyStandTest, ATrayIsHandedOverOnceAndReturnsToItsPlace) {
  FillTray();
  Wait(0.3f);
  EXPECT_TRUE(Sight::IsShown(Tray().Child("glow")));
  if (GetParam() == Age::AGE_FIVE_PLUS) {
    // Dropped away from the client, the tray has to go home and wait to be given again.
    Drag(Screen::Middle(Tray()), {200, 500});
    WaitFor(STATE_MOVE_TRAY_TO_CLIENT);
    EXPECT_LT(glm::distance(Tray().Position(), kTrayHome), 0.01f);
  }
  // Only the first of these may count, so the coins stay at the two for one right tray.
  for (int again = 0; again < 20; ++again) GiveTray();
  WaitFor(STATE_CHOISE_ORDER);
  ExpectEmptyTrayAtHome();
  EXPECT_EQ(CoinsController::GetCoins(), 2);
}

TEST_P(CandyStandTest, AClientWhoGivesUpLeavesNothingForTheNext) {
  // Two clients are made to lose patience here, so the count is raised to keep the game from
  // ending first.
  TimeController::Instance().SetLeftTime(200);
  WaitFor(STATE_CHOISE_ORDER);
  // Both are kept from here on, because Lollipop() and Cup() would follow the wish of the next
  // client once this one leaves.
  const Object& lollipop = Lollipop();
  const Object& cup = Cup().Parent()->Child("cup");
  const Vec2 inRack = lollipop.Position();
  WaitUntilPatienceLasts(1.3f);
  Tap(Cup());
  Wait(0.9f);
  // Of the 1.3 seconds about 0.4 remain at this tap, so the client gives up with an order only
  // just completed.
  Tap(lollipop);
  WaitFor(STATE_CHOISE_ORDER);
  ExpectEmptyTrayAtHome();
  EXPECT_LT(glm::distance(lollipop.Position(), inRack), 0.01f);
  EXPECT_EQ(cup.Scale().x, 1);

  // A tray that comes with the last of the patience is refused.
  FillTray();
  WaitUntilPatienceLasts(GetParam() == Age::AGE_TWO_PLUS ? 1.3f : 0.45f);
  GiveTray();
  WaitFor(STATE_CHOISE_ORDER);
  ExpectEmptyTrayAtHome();

  ASSERT_TRUE(Robot(*this).Play(30));
  // The two clients who gave up brought neither stars nor coins, so this star and both coins come
  // from a tray the robot gave afterwards.
  EXPECT_EQ(GameProbe::Stars(), 1);
  EXPECT_EQ(CoinsController::GetCoins(), 2);
}

TEST_P(CandyStandTest, WithoutInputTheFingerHelpsAndTheGameEndsWithNoStars) {
  WaitFor(STATE_CHOISE_ORDER);
  // Together with the next wait this places the finger's arrival between 4.8 and 5.2 seconds after
  // the choice opens.
  Wait(4.8f);
  EXPECT_FALSE(Sight::HintFinger());
  Wait(0.4f);
  EXPECT_EQ(Sight::HintFinger(), Cup().Position());
  // A touch that hits no sweet also sends the finger away.
  Tap(Vec2(640, 700));
  EXPECT_FALSE(Sight::HintFinger());
  Tap(Cup());
  Wait(5.2f);
  // With the cup already chosen, the finger moves on to the sweet still lacking.
  EXPECT_EQ(Sight::HintFinger(), Lollipop().Position());

  ASSERT_TRUE(WaitUntil(GameProbe::IsPopupShowing, 50));
  EXPECT_EQ(GameProbe::Stars(), 0);
  EXPECT_FALSE(Sight::HintFinger());
  EXPECT_TRUE(Robot(*this).Play(20));
}

TEST_P(CandyStandTest, TimeOverWaitsForPaidCoinsButNotForATray) {
  FillTray();
  GiveTray();
  // Time is taken away only after the client has accepted the tray, so its two coins are already
  // owed and the popup has to wait for them.
  ASSERT_TRUE(WaitUntil([] { return !Client().CanTakeOrders(); }));
  TimeController::Instance().SetLeftTime(0);
  ASSERT_TRUE(WaitUntil(GameProbe::IsPopupShowing, 7));
  EXPECT_EQ(CoinsController::GetCoins(), 2);
  EXPECT_EQ(GameProbe::Stars(), 1);

  ASSERT_TRUE(Journey::Enter(*this, "FairFeeding"));
  FillTray();
  TimeController::Instance().SetLeftTime(0.05f);
  GiveTray();
  ASSERT_TRUE(Robot(*this).Play(20));
  // The total is still that of the first game: a tray given with 0.05 seconds left earns neither
  // coins nor a star.
  EXPECT_EQ(CoinsController::GetCoins(), 2);
  EXPECT_EQ(GameProbe::Stars(), 0);
}

TEST_P(CandyStandTest, RandomTouchesLeaveTheGameFinishable) {
  RandomSpots anywhere(11, {200, 60}, {1080, 460});
  // The wild touches stop with 30 seconds on the clock, which leaves the robot time to earn all
  // three stars.
  while (GameProbe::TimeLeft() > 30) {
    Drag(anywhere(), anywhere(), 0.05f);
    Tap(anywhere());
  }
  ASSERT_TRUE(Robot(*this).Play(60));
  EXPECT_EQ(GameProbe::Stars(), 3);
}

TEST_P(CandyStandTest, BackWorksAtAnyMomentAndEverySweetIsWished) {
  std::set<std::string> wished;
  for (float seconds = 0.5f; seconds < 13; seconds += 0.7f) {
    // The wish is noted before the robot plays, as the scene is left and entered anew in each
    // round. Starting at 0.5 and adding 0.7 up to 13 gives 18 games.
    wished.insert({EnumWord(Client().Wish().candies), EnumWord(Client().Wish().lollipop)});
    Robot(*this).Play(seconds);
    Tap("BackButton");
    ASSERT_TRUE(Journey::Enter(*this, "FairFeeding"));
    EXPECT_GT(GameProbe::TimeLeft(), 48);
    ExpectEmptyTrayAtHome();
  }
  // Cups and lollipops share one set, so 7 is the number of different words of both kinds
  // together.
  EXPECT_EQ(wished.size(), 7u);
}

}  // namespace
