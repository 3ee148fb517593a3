/*
 * Plays the forest barbecue from the choice of ingredients through grilling and sauce to the
 * customer, and checks what is paid, hinted, heard and put back. The fixture enters the game while
 * it is constructed, and PlayTo() lets the robot do the work up to the grill state a test is
 * about, after which the test makes its own touches. Tests on BarbecueAgeTest run for both ages,
 * the others for the younger one. Skewers and pieces are reused from one order to the next, so
 * several tests keep hold of them and look at them again after serving.
 */
#include "engine/ui/button.h"
#include "game/core/hud/back_button_controller.h"
#include "game/core/hud/pop_up_controller.h"
#include "game/core/hud/time_controller.h"
#include "game/core/progress/coins_controller.h"
#include "game/core/progress/data_controller.h"
#include "game/forest/barbecue/forest_sorter_controller.h"
#include "game/forest/barbecue/forest_sorter_grill.h"
#include "game/forest/barbecue/skewer.h"
#include "tests/robots/journey.h"
#include "tests/robots/robot.h"
#include "tests/support/mini_game_test.h"
#include "tests/support/random_spots.h"

namespace {

using enum ForestSorterGrillState;
using testing::AnyOf;
using testing::Contains;
using testing::Not;
using testing::StartsWith;

class BarbecueTest : public MiniGameTest {
 protected:
  // Entering here lets a derived fixture choose the age. GoogleTest's ASSERT macros cannot be used
  // in a constructor, so a failed entry is only recorded and the test body still runs.
  explicit BarbecueTest(Age age = Age::AGE_TWO_PLUS) { EXPECT_TRUE(EnterFromTheMap("ForestSorter", age)); }

  static ForestSorterController& Level() { return *World::Find<ForestSorterController>(); }
  static int Served() { return Level().GetSuccessfulBarbecueCount(); }
  // False while there is no current grill, so it can be polled at any moment of the game.
  static bool IsIn(ForestSorterGrillState state) {
    return Level().CurrentGrill() && Level().CurrentGrill()->GetForestGrillState() == state;
  }
  // The skewer in use is the first one found outside the stand. It throws when all are put away,
  // so call it only while an order is being made, and keep the reference if the skewer is needed
  // after it has gone back.
  static Object& SkewerInUse() {
    for (const Handle<BarbecueSkewer>& skewer : World::All<BarbecueSkewer>()) {
      if (!skewer->Self().IsWithin(World::Get("skewerpool"))) return *skewer;
    }
    throw std::logic_error("all skewers are in the stand");
  }
  static std::vector<Handle<Object>> PiecesOn(const Object& skewer) {
    std::vector<Handle<Object>> pieces = skewer.Children();
    // A skewer also has children that are not food, such as its ingredient points. What marks a
    // piece is its child named "raw".
    std::erase_if(pieces, [](const Handle<Object>& child) { return !child->FindChild("raw"); });
    return pieces;
  }
  // The bowls or bottles that the sticker shows, and the others.
  static std::vector<Handle<Object>> Choices(std::string_view holder, bool ordered) {
    std::vector<Handle<Object>> choices = World::Get(holder).Children();
    std::erase_if(choices, [&](const Handle<Object>& choice) {
      // A choice counts as ordered when a picture switched on in the sticker has the choice's name
      // within its own. The child named "sauces" is dropped from both lists, as it is not a bottle
      // to choose.
      const bool shown = std::ranges::any_of(World::Get("Sticker/Barbecue").Descendants(), [&](const auto& picture) {
        return picture->IsOn() && Text::Contains(picture->Name(), choice->Name());
      });
      return shown != ordered || choice->Name() == "sauces";
    });
    return choices;
  }
  static Handle<Object> Finger() { return Sight::FirstShown(Sight::Showing("hand")); }

  void Enter() { ASSERT_TRUE(Journey::Enter(*this, "ForestSorter")); }
  void PlayTo(ForestSorterGrillState state) {
    PlayUntil([&] { return IsIn(state); });
  }
};

class BarbecueAgeTest : public BarbecueTest, public testing::WithParamInterface<Age> {
 protected:
  // GoogleTest sets the parameter before it constructs the fixture, so the age can be read here.
  BarbecueAgeTest() : BarbecueTest(GetParam()) {}
};

TEST_P(BarbecueAgeTest, AChildServesThreeInTimeAndTheNextGameStartsClean) {
  Robot child(*this, Robot::kChildsPace);
  ASSERT_TRUE(child.PlayUntil([] { return Served() == 3; }, 103));
  EXPECT_GT(GameProbe::TimeLeft(), 10);
  int served = 0;
  // The count is refreshed at each poll before the popup is looked for, so the last value is still
  // at hand after the scene has been left.
  ASSERT_TRUE(child.PlayUntil([&] { return served = Served(), GameProbe::IsPopupShowing(); }, 60));
  ASSERT_TRUE(child.Play(30));
  EXPECT_EQ(GameProbe::Stars(), 3);
  // Each customer served pays two coins, so four customers would make 8, and the single one of the
  // next game would bring the total to 10.
  EXPECT_EQ(CoinsController::GetCoins(), 2 * served);
  EXPECT_TRUE(DataController::GetLocationInfo(LocationType::LOCATION_FOREST).IsGameTypeFinished(GameType::GAME_SORTER));

  Enter();
  PlayUntil([] { return Served() == 1; });
  TimeController::Instance().SetLeftTime(0.1f);
  PlayToTheMap();
  EXPECT_EQ(GameProbe::Stars(), 1);
  EXPECT_EQ(CoinsController::GetCoins(), 2 * served + 2);
}

TEST_F(BarbecueTest, TheLastCustomerWaitsWithoutLimitButDoesNotCount) {
  // Nothing is touched for longer than the game's time, and still no popup may come while the
  // customer waits.
  Wait(130);
  EXPECT_FALSE(GameProbe::IsPopupShowing());
  PlayTo(STATE_GIVE_ORDER_TO_CUSTOMER);
  // Stands for what the rest of the application has under way, such as the next song.
  const Tween elsewhere = TimeController::Instance().After(1000, Clock::Real, [] {});
  PlayToTheMap();
  // The 1000 seconds are far from over, so the tween can be dead only if leaving the game stopped
  // more than its own tweens.
  EXPECT_TRUE(elsewhere.IsAlive());
  EXPECT_EQ(GameProbe::Stars(), 0);
  EXPECT_EQ(CoinsController::GetCoins(), 0);
  EXPECT_EQ(PopUpController::timesShown(), 1);
}

TEST_F(BarbecueTest, OnlyWhatIsOrderedIsTakenAndOnePieceFliesAtATime) {
  PlayTo(STATE_INGREDIENTS_SELECTION);
  Wait(1.5f);
  // Clears what was recorded on the way here, so that the sounds checked below belong to the wrong
  // taps.
  TakeEvents();
  for (int round = 0; round < 10; ++round) {
    for (const Handle<Object>& bowl : Choices("ingredients", false)) Tap(*bowl);
  }
  EXPECT_TRUE(PiecesOn(SkewerInUse()).empty());
  EXPECT_THAT(Sounds(), Contains(AnyOf("zb-72", "zb-47", "zb-48", "zb-49")));

  // All ordered bowls are tapped in quick succession, but the first piece is still on its way, so
  // the other taps must be ignored.
  for (const Handle<Object>& bowl : Choices("ingredients", true)) Tap(*bowl);
  EXPECT_EQ(PiecesOn(SkewerInUse()).size(), 1);

  PlayTo(STATE_CHOOSE_SAUCE);
  for (const Handle<Object>& bottle : Choices("sauces", false)) Tap(*bottle);
  Wait(2);
  EXPECT_TRUE(IsIn(STATE_CHOOSE_SAUCE));

  PlayTo(STATE_SPREAD_SAUCE);
  // The points are collected before the first tap, so the loop does not depend on what spreading
  // does to them. The state is checked before each tap, which means that only the last point may
  // end the step.
  const std::vector<Handle<Object>> points = Sight::AllTouchable(Sight::Named("_splat"));
  for (const Handle<Object>& point : points) {
    EXPECT_TRUE(IsIn(STATE_SPREAD_SAUCE));
    Tap(*point);
  }
  EXPECT_TRUE(IsIn(STATE_GIVE_ORDER_TO_CUSTOMER));
}

TEST_P(BarbecueAgeTest, AnIdleChildIsShownEachStep) {
  const struct {
    ForestSorterGrillState state;
    float after;
  } steps[] = {{STATE_SKEWER_TO_GRILL, 7}, {STATE_CHOOSE_SAUCE, 10}, {STATE_GIVE_ORDER_TO_CUSTOMER, 7}};
  ASSERT_TRUE(WaitUntil([] { return bool(Finger()); }));
  // A tap exactly where the finger points has to work like a tap on the bowl and put one piece on
  // the skewer.
  Tap(Screen::Of(*Finger()));
  EXPECT_EQ(PiecesOn(SkewerInUse()).size(), 1);
  EXPECT_FALSE(Finger());

  for (const auto& step : steps) {
    SCOPED_TRACE(EnumName(step.state));
    PlayTo(step.state);
    // Taken before the wait of 1.5 seconds, which therefore counts towards the delay: a step of 7
    // passes if the finger comes between 6.7 and 7.3 seconds.
    const float began = Time();
    Wait(1.5f);
    ASSERT_TRUE(WaitUntil([] { return bool(Finger()); }));
    EXPECT_NEAR(Time() - began, step.after, 0.3f);
    EXPECT_TRUE(Collider::At(Finger()->Position()));
  }

  // Doing just what the finger does hands the skewer over.
  const Vec2 from = Screen::Of(*Finger());
  Vec2 to = from;
  // Follows the finger until it vanishes or 180 frames have passed. The last place seen is where
  // its gesture ends, and the drag below repeats that way.
  for (int frame = 0; frame < 180 && Finger(); ++frame, Step()) to = Screen::Of(*Finger());
  Drag(from, to);
  EXPECT_EQ(Served(), 1);
}

TEST_F(BarbecueTest, TheHandStaysOnTheScreenAtEveryBowl) {
  std::set<std::string> pointedAt;
  while (pointedAt.size() < 6 && Time() < 1000) {
    // Topped up on each lap, so that the game does not end before the finger has pointed at six
    // different bowls.
    TimeController::Instance().SetLeftTime(100);
    PlayTo(STATE_INGREDIENTS_SELECTION);
    Wait(1.5f);
    // The state is checked after the wait, because the next finger may already belong to the grill
    // and not to a bowl.
    while (WaitUntil([] { return bool(Finger()); }, 8) && IsIn(STATE_INGREDIENTS_SELECTION)) {
      const std::string bowl = Collider::At(Finger()->Position())->Self().Name();
      pointedAt.insert(bowl);
      // The middle of the hand's picture is tested, not its fingertip: the tip may lie on a bowl
      // while the hand itself hangs over the edge.
      EXPECT_TRUE(Camera::Main().View().Contains(Finger()->Get<Sprite>().Bounds().Center())) << bowl;
      Tap(World::Get("ingredients").Child(bowl));
    }
  }
  EXPECT_EQ(pointedAt.size(), 6);
}

TEST_F(BarbecueTest, EveryOrderFillsTheSkewerAndEverythingGoesBackAsItWas) {
  std::set<std::string> longPieces;
  for (int served = 0; served < 8; ++served) {
    TimeController::Instance().SetLeftTime(100);
    PlayTo(STATE_CHOOSE_SAUCE);
    Object& skewer = SkewerInUse();
    // Collected while they are on the skewer, since PiecesOn() would no longer find them there
    // after clearing.
    const std::vector<Handle<Object>> pieces = PiecesOn(skewer);
    int place = 1;
    for (const Handle<Object>& piece : pieces) {
      // Walks the four points of the skewer. A piece that needs two places and starts at 2 ends at
      // 3, must lie midway between those two points, and makes 4 the next free place.
      const int last = place + BarbecueSkewer::PlacesFor(*piece) - 1;
      if (last > place) longPieces.insert(piece->Name());
      const auto at = [&](int number) { return skewer.Child(fmt::format("ingredientpoint{}", number)).Position(); };
      EXPECT_LT(glm::distance(piece->Position(), (at(place) + at(last)) / 2.f), 0.01f);
      EXPECT_TRUE(piece->Child("fried").IsOn());
      place = last + 1;
    }
    // Places 1 to 4 are filled without a gap when the next free one is 5.
    EXPECT_EQ(place, 5);

    PlayUntil([&] { return skewer.Parent() == World::Get("skewerpool"); });
    EXPECT_EQ(Served(), served + 1);
    for (const Handle<Object>& piece : pieces) {
      EXPECT_FALSE(piece->IsOn());
      EXPECT_TRUE(piece->Child("raw").IsOn());
      // The name of a piece begins with that of its bowl, which is its grandparent, so this shows
      // that it went home to the right one.
      EXPECT_THAT(piece->Name(), StartsWith(piece->Parent()->Parent()->Name()));
      EXPECT_NEAR(piece->Turn(), piece->Parent()->Child(0).Turn(), 0.01f);
    }
    EXPECT_FALSE(Sight::FirstShown(Sight::Named("_splat")));
  }
  // Makes sure that the eight orders did include a piece longer than one place, without which the
  // midpoint check above would prove little.
  EXPECT_FALSE(longPieces.empty());
}

TEST_P(BarbecueAgeTest, ASkewerIsHandedOverOnce) {
  PlayTo(STATE_GIVE_ORDER_TO_CUSTOMER);
  Wait(2);
  Object& skewer = SkewerInUse();
  const std::vector<Handle<Object>> pieces = PiecesOn(skewer);
  // Computed at each call, because the skewer moves between the drags.
  const auto middle = [&] { return Screen::Of(skewer.Child("ingredientpoint2")); };
  const Vec2 customer = Screen::Of(World::Get("Points").Child(1).Position() + Vec2(0, 2));
  const Vec2 onTheBoard = skewer.Position();
  const bool drags = GetParam() == Age::AGE_FIVE_PLUS;
  if (drags) {
    // Let go over the kettle and not over the customer, the skewer has to return to the board
    // without being counted.
    Drag(middle(), Screen::Of(World::Get("kettle")));
    Wait(0.6f);
    EXPECT_LT(glm::distance(skewer.Position(), onTheBoard), 0.01f);
    EXPECT_EQ(Served(), 0);
  }
  Drag(middle(), customer);
  Wait(0.6f);
  EXPECT_EQ(Served(), 1);
  if (drags) {
    // Taken out of the paw and given again, it is not counted again and goes back to the board.
    Drag(middle(), customer);
    Wait(0.6f);
    EXPECT_LT(glm::distance(skewer.Position(), onTheBoard), 0.01f);
  } else {
    for (int again = 0; again < 3; ++again) Drag(middle(), customer);
  }
  // Held while it is cleared away.
  Down(middle());
  Wait(4);
  ASSERT_TRUE(skewer.Parent() == World::Get("skewerpool"));
  const Vec2 inTheStand = skewer.Position();
  // The finger is still down from before the skewer was put away. Moving and lifting it now must
  // not pull the skewer out of the stand.
  Slide(customer, 0.2f);
  Up();
  Wait(0.6f);
  EXPECT_EQ(Served(), 1);
  EXPECT_EQ(skewer.Position(), inTheStand);
  EXPECT_EQ(skewer.Get<Sprite>().Order(), 109);
  for (const Handle<Object>& piece : pieces) {
    EXPECT_FALSE(piece->IsOn());
    EXPECT_TRUE(piece->Child("raw").IsOn());
    EXPECT_THAT(piece->Name(), StartsWith(piece->Parent()->Parent()->Name()));
  }
  // Serving another customer shows that the interrupted drag has not blocked the game.
  PlayUntil([] { return Served() == 2; });
}

TEST_F(BarbecueTest, BackAtAnyMomentLeavesNothingSounding) {
  // The moments are spread over the work on an order, so that leaving cuts off different sounds
  // and movements.
  for (const float seconds : {0.5f, 4.f, 6.f, 8.f, 10.f, 12.f, 14.f, 18.f, 20.f, 22.f, 24.f, 26.f}) {
    SCOPED_TRACE(seconds);
    Robot(*this).Play(seconds);
    Tap(World::Find<BackButtonController>()->Self().FindInTree<Button>()->Self());
    ASSERT_TRUE(WaitUntil([&] { return SceneName() != "ForestSorter"; }));
    // Sounds are cleared only once another scene is open, so whatever the five seconds below
    // record was started or kept going after leaving.
    TakeEvents();
    Wait(5);
    EXPECT_THAT(Sounds(), Not(Contains(AnyOf(StartsWith("zb-"), "par v dyxovke", "shagi trava", "microwave"))));
    Enter();
  }
}

TEST_P(BarbecueAgeTest, WildTapsAndDragsLeaveTheGameFinishable) {
  // Anywhere but the back button's corner.
  RandomSpots anywhere(7, {0, 0}, {1120, 719});
  int served = 0;
  for (int round = 0; round < 300 && !GameProbe::Stars(); ++round) {
    for (int touch = 0; touch < 15; ++touch) Tap(anywhere());
    Drag(anywhere(), anywhere(), 0.1f);
    // Even rounds give the robot 0.1 seconds and odd ones 1.3, so the wild touches meet both
    // hardly begun and further advanced steps.
    Robot(*this).Play(round % 2 == 0 ? 0.1f : 1.3f);
    // Read in each round while the game is still there, to be compared with the coins after the
    // return to the map.
    served = Served();
  }
  PlayToTheMap();
  EXPECT_GT(served, 0);
  EXPECT_EQ(CoinsController::GetCoins(), 2 * served);
}

TEST_F(BarbecueTest, AFaultyBowlDoesNotBlockTheSelection) {
  PlayTo(STATE_INGREDIENTS_SELECTION);
  Wait(1.5f);
  Object& bowl = *Choices("ingredients", true).front();
  Object& piece = bowl.Child(0).Child(0);
  const std::string name = piece.Name();
  // With the plain name of the bowl the piece lacks the number the game looks for. The error is
  // announced before the tap that raises it, and the right name is restored before the robot plays
  // on.
  piece.SetName(bowl.Name());
  ExpectError("needs a 1 or a 2");
  Tap(bowl);
  piece.SetName(name);
  PlayUntil([] { return Served() == 1; });
}

INSTANTIATE_TEST_SUITE_P(BothAges, BarbecueAgeTest, testing::Values(Age::AGE_TWO_PLUS, Age::AGE_FIVE_PLUS),
                         [](const auto& test) { return EnumName(test.param); });

}  // namespace
