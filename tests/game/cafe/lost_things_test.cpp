/*
 * Plays the game in which a guest is called to the table and wants two things from a layout, each
 * worth a coin. A test brings a guest, which also stores it for the later helpers, then hands
 * things over by a tap at the younger age or a drag at the older one. Much of the rest is timing:
 * patience running out, the count ending before, during or between visits, and coins still lying
 * on the table.
 */
#include "game/cafe/lost_things/animal_cafe_find_behavior.h"
#include "game/core/hud/time_controller.h"
#include "game/core/progress/coins_controller.h"
#include "game/core/progress/data_controller.h"
#include "tests/robots/robot.h"
#include "tests/support/mini_game_test.h"
#include "tools/headless/screen.h"

namespace {

using Fendrel::Objects::AnimalCafeFindBehavior;
using testing::AnyOf;
using testing::Contains;

class CafeFind : public MiniGameTest {
 protected:
  void OpenAt(Age age) { OpenAtAge("CafeFind", age); }

  static Handle<Object> Caller() { return Sight::FirstTouchable(Sight::Named("char_")); }
  static bool IsWaiting() { return static_cast<bool>(Sight::FirstShown(Sight::Named("patience_bar"))); }
  // The same world point as handOver in the layout test, turned into screen coordinates for
  // dragging. If the table moves, change both.
  static Vec2 Table() { return Camera::Main().ToScreen({6.1f, -1.65f}); }

  // Has to come before Thing and AwaitPatience, which read _guest. It taps the calling guest and
  // returns once a patience bar is shown, so things can be given right away.
  void BringGuest() {
    ASSERT_TRUE(WaitUntil([] { return static_cast<bool>(Caller()); }, 60));
    _guest = Caller()->Get<AnimalCafeFindBehavior>();
    Tap(*_guest);
    ASSERT_TRUE(WaitUntil(IsWaiting, 6));
  }
  // Asks the current guest about each touchable thing, so the answer changes from guest to guest
  // and as things are handed over. It dereferences what it finds, so a fitting thing must be
  // there.
  Object& Thing(bool wished) const {
    return *Sight::FirstTouchable([&](const Object& each) {
      return each.Name().starts_with("thing_") && _guest->CheckSelectedThing(each) == wished;
    });
  }
  void DragWishedThing() {
    Drag(Screen::Middle(Thing(true)), Table(), 0.1f);
    // Leaves time for the thing to be accepted before the next one is looked up.
    Wait(1.6f);
  }
  void GiveWishedThing(Age age) {
    if (age == Age::AGE_FIVE_PLUS) return DragWishedThing();
    Tap(Thing(true));
    Wait(1.6f);
  }
  void AwaitPatience(float left) {
    ASSERT_TRUE(WaitUntil([&] { return _guest->patienceAmount() <= left; }, 41));
  }

  Handle<AnimalCafeFindBehavior> _guest;
};

TEST_F(CafeFind, AChildOfEitherAgeEarnsThreeStarsAndOpensTheNextGame) {
  for (const Age age : {Age::AGE_TWO_PLUS, Age::AGE_FIVE_PLUS}) {
    options.seed = 1 + static_cast<int>(age);
    ASSERT_TRUE(EnterFromTheMap("CafeFind", age));
    ASSERT_TRUE(Robot(*this, Robot::kChildsPace).Play(90));
    EXPECT_EQ(GameProbe::Stars(), 3);
    // Three guests with two things each, at one coin a thing.
    EXPECT_EQ(CoinsController::GetCoins(), 6);
    EXPECT_TRUE(DataController::GetLocationInfo(LocationType::LOCATION_BEACH).IsGameTypeOpen(GameType::GAME_FINDER));
  }
}

TEST_F(CafeFind, EveryLayoutKeepsItsThingsApartAndOutOfTheGuestsReach) {
  Open("CafeFind");
  for (const Handle<Object>& layout : World::Get("available_things").Children()) {
    for (const Handle<Object>& thing : layout->Children()) {
      const Rect area = thing->Get<Collider>().Bounds();
      const Vec2 handOver{6.1f, -1.65f};
      // Clamping the point to the box gives the box's nearest point. For a box from (0, 0) to (2,
      // 1) that is (2, 0), about 4.4 from the hand-over point, so it would pass the limit of 2.5.
      EXPECT_GT(glm::distance(glm::clamp(handOver, area.min, area.max), handOver), 2.5f) << thing->Path();
      for (const Handle<Object>& other : layout->Children()) {
        EXPECT_TRUE(other == thing || !area.Overlaps(other->Get<Collider>().Bounds())) << thing->Path();
      }
    }
  }
}

TEST_F(CafeFind, ATappedWrongThingStaysWhileTheWishedOnePulses) {
  OpenAt(Age::AGE_TWO_PLUS);
  BringGuest();
  Object& wrong = Thing(false);
  const Vec2 place = wrong.Position();
  Tap(wrong);
  Tap(wrong);
  Wait(1);
  // Two taps in a row give one line, not two.
  EXPECT_EQ(TimesPlayed("zb-48"), 1);
  EXPECT_EQ(wrong.Position(), place);

  // Giving the second thing first must not leave the first one swollen.
  const auto wished = [&](int index) -> Object& {
    // Looks the wished thing up by name beside the wrong one, as both belong to the same layout.
    return wrong.Parent()->Child(_guest->Wish().Missing().at(index)->Name());
  };
  Object& first = wished(0);
  Tap(wished(1));
  ASSERT_TRUE(WaitUntil([&] { return _guest->Wish().Missing().size() == 1; }, 2));
  // Seen first above 1.2 and then below 1.01, the remaining thing is still pulsing and gets back
  // to its own size.
  EXPECT_TRUE(WaitUntil([&] { return first.Scale().x > 1.2f; }, 2));
  EXPECT_TRUE(WaitUntil([&] { return first.Scale().x < 1.01f; }, 2));
}

TEST_F(CafeFind, AWrongThingIsRefusedAndADroppedOneGoesBack) {
  OpenAt(Age::AGE_FIVE_PLUS);
  BringGuest();
  // First an unwanted thing is dropped on the table, then a wished one short of it. Both must
  // return, for different reasons.
  for (const bool wished : {false, true}) {
    Object& thing = Thing(wished);
    const Vec2 place = thing.Position();
    Drag(Screen::Middle(thing), wished ? Vec2(900, 300) : Table());
    Wait(0.6f);
    EXPECT_EQ(thing.Position(), place);
    EXPECT_TRUE(Sight::IsTouchable(thing));
  }
  // Only the refusal is spoken; dropping the wished thing short is no mistake. The count covers
  // both drags together.
  EXPECT_THAT(Sounds(), Contains(AnyOf("zb-47", "zb-48", "zb-49")).Times(1));
  EXPECT_EQ(_guest->Wish().Missing().size(), 2);
}

TEST_F(CafeFind, ATappedCoinDoesNotLockTheGame) {
  OpenAt(Age::AGE_FIVE_PLUS);
  BringGuest();
  DragWishedThing();
  DragWishedThing();
  // The last guest's coins still lie on the table when the next one waits for its things.
  BringGuest();
  ASSERT_EQ(GameProbe::TableCoins().size(), 2);
  // It is let go just before the coin reaches the wallet.
  Down(Screen::Middle(*GameProbe::TableCoins().at(0)));
  Wait(0.5f);
  Up();
  Wait(1);
  // One of the two coins is in, so the touched coin was neither lost nor counted twice.
  EXPECT_EQ(CoinsController::GetCoins(), 1);
  DragWishedThing();
  // The wish went from two things to one, so dragging still works after the coin was held.
  EXPECT_EQ(_guest->Wish().Missing().size(), 1);
}

TEST_F(CafeFind, AGuestWhoGivesUpSendsTheHeldThingBack) {
  OpenAt(Age::AGE_FIVE_PLUS);
  BringGuest();
  Object& thing = Thing(true);
  const Vec2 place = thing.Position();
  Down(Screen::Middle(thing));
  Move({900, 300});
  // The guest gives up while the finger still holds the thing. Sliding on to the table and letting
  // go there must no longer hand it over.
  AwaitPatience(0);
  Slide(Table(), 1);
  Up();
  EXPECT_EQ(thing.Position(), place);
  EXPECT_THAT(Sounds(), Contains("zb-43"));
}

TEST_F(CafeFind, AThingThatComesJustInTimeIsPaidForBeforeTheGuestLeaves) {
  OpenAt(Age::AGE_TWO_PLUS);
  BringGuest();
  // Just enough patience is left for the first thing to be tapped, but not for a second.
  AwaitPatience(0.028f);
  Tap(Thing(true));
  ASSERT_TRUE(WaitUntil([] { return !IsWaiting(); }, 2));
  EXPECT_EQ(_guest->Wish().Missing().size(), 1);
  // Tapped after the patience bar has gone, so it earns nothing: the wallet ends at 1, for the
  // first thing alone.
  Tap(Thing(true));
  ASSERT_TRUE(WaitUntil([] { return static_cast<bool>(Caller()); }, 8));
  EXPECT_EQ(CoinsController::GetCoins(), 1);
}

TEST_F(CafeFind, TimeOverEndsTheFirstVisitButLetsALaterOneFinish) {
  OpenAt(Age::AGE_FIVE_PLUS);
  // Nobody is called to the table here, so the game ends on the count alone and without a star.
  ASSERT_TRUE(WaitUntil(GameProbe::IsPopupShowing, 56));
  EXPECT_EQ(GameProbe::Stars(), 0);

  OpenAt(Age::AGE_FIVE_PLUS);
  BringGuest();
  DragWishedThing();
  DragWishedThing();
  BringGuest();
  // The second guest is already waiting, so the end of the count must not bring the pop-up. The
  // robot then finishes that visit, which makes the second star.
  TimeController::Instance().SetLeftTime(0);
  Wait(3);
  EXPECT_FALSE(GameProbe::IsPopupShowing());
  ASSERT_TRUE(Robot(*this).Play(30));
  EXPECT_EQ(GameProbe::Stars(), 2);
}

TEST_F(CafeFind, AGuestNotYetChosenWhenTheCountEndsGoesAndTheGameEnds) {
  const struct {
    Age age;
    // Or as soon as the guest before has gone.
    bool whileCalling;
  } cases[] = {{Age::AGE_TWO_PLUS, true}, {Age::AGE_FIVE_PLUS, true}, {Age::AGE_FIVE_PLUS, false}};
  for (const auto& each : cases) {
    SCOPED_TRACE(testing::Message() << EnumName(each.age) << (each.whileCalling ? " calling" : " on its way"));
    OpenAt(each.age);
    const int before = CoinsController::GetCoins();
    BringGuest();
    GiveWishedThing(each.age);
    GiveWishedThing(each.age);
    if (each.whileCalling) {
      ASSERT_TRUE(WaitUntil([] { return static_cast<bool>(Caller()); }, 10));
    } else {
      // The served guest has been switched off and the next one hasn't called yet, which is the
      // gap the third case is about.
      ASSERT_TRUE(WaitUntil([&] { return !_guest->Self().IsOn(); }, 10));
      TimeController::Instance().SetLeftTime(0);
    }
    // The count began with the first guest's call, and lasts 50 s.
    ASSERT_TRUE(WaitUntil(GameProbe::IsPopupShowing, 50));
    EXPECT_EQ(GameProbe::Stars(), 1);
    Wait(1);
    // A guest that was calling must take its spotlight and the darkened screen along when it goes.
    EXPECT_FALSE(Caller());
    EXPECT_FALSE(Sight::FirstShown(Sight::Named("spotlight")));
    EXPECT_EQ(World::Get("fade_screen").Get<Sprite>().Alpha(), 0);
    ASSERT_TRUE(ReachesTheMap());
    EXPECT_EQ(CoinsController::GetCoins() - before, 2);
  }
}

TEST_F(CafeFind, AfterTheThirdGuestItEndsEvenWithCoinsOnTheTable) {
  OpenAt(Age::AGE_FIVE_PLUS);
  for (int guest = 0; guest < 3; ++guest) {
    BringGuest();
    // Refilled for each guest, so that the third visit ends the game and not the count.
    TimeController::Instance().SetLeftTime(50);
    DragWishedThing();
    // The third guest gets one thing of two. That makes 2 + 2 + 1 = 5 coins, but only two stars.
    if (guest < 2) DragWishedThing();
  }
  // The last guest has to run out of patience first, for which AwaitPatience allows 41 s.
  ASSERT_TRUE(WaitUntil(GameProbe::IsPopupShowing, 45));
  EXPECT_EQ(GameProbe::Stars(), 2);
  ASSERT_TRUE(ReachesTheMap());
  EXPECT_EQ(CoinsController::GetCoins(), 5);
}

TEST_F(CafeFind, HammeringLeavesItFinishable) {
  for (const Age age : {Age::AGE_TWO_PLUS, Age::AGE_FIVE_PLUS}) {
    OpenAt(age);
    Dice dice(7);
    const auto anywhere = [&] { return Vec2(dice.Float(0, 1280), dice.Float(0, 580)); };
    while (Time() < 45 && !GameProbe::IsPopupShowing()) Drag(anywhere(), anywhere(), dice.Float(0, 0.1f));
    EXPECT_TRUE(Robot(*this).Play(90));
  }
}

TEST_F(CafeFind, BackAtAnyMomentLeavesACleanStart) {
  OpenAt(Age::AGE_FIVE_PLUS);
  for (float moment = 0.5f; moment < 20; moment += 1.7f) {
    Robot(*this).Play(moment);
    Tap("BackButton");
    ASSERT_TRUE(ReachesTheMap(5)) << moment;
    // Opens the game for the next round and, after the last one, for the full game below.
    Open("CafeFind");
  }
  const int before = CoinsController::GetCoins();
  ASSERT_TRUE(Robot(*this).Play(90));
  EXPECT_EQ(GameProbe::Stars(), 3);
  EXPECT_EQ(CoinsController::GetCoins() - before, 6);
}

}  // namespace
