/*
 * Plays the forest search game, in which wanted things are tapped in a moving forest and fly off
 * to be counted, and checks its pay, its ending, its bushes and its endless scenery. Begin() opens
 * the game and waits until the intro is over, while tests about the intro or about leaving open
 * the scene directly. Found() counts what has landed and Flying() what is under way, so their sum
 * tells how many things have been taken. The forest consists of parts that are undressed behind
 * the camera and used again ahead of it.
 */
#include <set>

#include "game/core/hud/time_controller.h"
#include "game/core/progress/coins_controller.h"
#include "game/core/progress/data_controller.h"
#include "game/forest/finder/bush.h"
#include "game/forest/finder/forest_find_item.h"
#include "game/forest/finder/new_forest_find_controller.h"
#include "tests/robots/journey.h"
#include "tests/robots/robot.h"
#include "tests/support/mini_game_test.h"
#include "tests/support/random_spots.h"

namespace {

using testing::AnyOf;
using testing::Contains;
using testing::IsEmpty;
using testing::Not;
using Objects = std::vector<Handle<Object>>;

class ForestFinder : public MiniGameTest {
 protected:
  void Begin() {
    Open("ForestFind");
    // The intro is over when the camera has zoomed in and the clock stands just below its start,
    // so the tests begin with nearly the full time.
    ASSERT_TRUE(WaitUntil([] { return Camera::Main().Size() < 4 && GameProbe::TimeLeft() > 59.9f; }));
  }

  static const FindItems& Wanted() { return World::Find<NewForestFindController>()->GetListFoodToFind(); }
  static bool IsWanted(const Object& thing) {
    return std::ranges::any_of(Wanted(), [&](const auto& type) { return type.itemTypeName == thing.Name(); });
  }
  static int Found() { return static_cast<int>(std::ranges::count_if(Wanted(), &FindItemObject::ItemIsFound)); }
  static int Flying() {
    return static_cast<int>(std::ranges::count(Wanted(), 1, &FindItemObject::currentFindingCount));
  }

  static Objects Dressed(const Object& tree) {
    Objects things = tree.Descendants();
    // Things to find are recognised by names beginning with "FOREST", at any depth below the given
    // object.
    std::erase_if(things, [](const Handle<Object>& each) { return !each->Name().starts_with("FOREST"); });
    return things;
  }
  static Objects PartsInUse() {
    Objects parts = World::Get("finder").Children();
    std::erase_if(parts, [](const Handle<Object>& each) { return !each->IsOn(); });
    // Sorted from left to right, so the first part is the one the camera leaves behind first.
    std::ranges::sort(parts, {}, [](const Handle<Object>& each) { return each->Position().x; });
    return parts;
  }
  static Handle<Object> Mushroom(bool wanted) {
    return Sight::FirstTouchable(
        [&](const Object& each) { return each.Find<ForestFindItem>() && IsWanted(each) == wanted; });
  }
  // Starts games until a bush in view bears two wanted berries.
  Object& BeginAtALadenBush() {
    for (;;) {
      Begin();
      const Handle<Object> bush = Sight::FirstTouchable([](const Object& each) {
        // The size is checked before the first berry is looked at, as a bare bush has none. The
        // bush must also stand well to the left.
        return each.Find<Bush>() && Dressed(each).size() == 2 && IsWanted(*Dressed(each)[0]) && each.Position().x < -2;
      });
      if (bush) return *bush;
    }
  }
  // The position of a bush is not in its leaves, so the tap is shifted right and up into the
  // crown.
  void TapCrown(const Object& bush) { Tap(Screen::Of(bush.Position() + Vec2(1.05f, 1.65f))); }
};

TEST_F(ForestFinder, AChildOfEitherAgeFindsAllSevenOnEveryScreenAndOpensTheNextGame) {
  for (const glm::ivec2 size : {glm::ivec2(900, 720), {1024, 768}, {1280, 720}, {1680, 720}}) {
    // Raising the seed by one gives each screen size another game and makes the two ages take
    // turns, so each age plays two of the four sizes.
    ++options.seed;
    // Each size starts from fresh preferences, which is why the coins are exactly 7 each time and
    // do not add up.
    StartWithPreferences(Journey::UnlockedUpTo("ForestFind"));
    Display::Resize(size);
    ASSERT_TRUE(Journey::ChooseAge(*this, options.seed % 2 == 0 ? Age::AGE_TWO_PLUS : Age::AGE_FIVE_PLUS));
    ASSERT_TRUE(Journey::Enter(*this, "ForestFind"));
    ASSERT_TRUE(Robot(*this, Robot::kChildsPace).Play(70));
    EXPECT_EQ(GameProbe::Stars(), 3);
    EXPECT_EQ(CoinsController::GetCoins(), 7);
    EXPECT_TRUE(DataController::GetLocationInfo(LocationType::LOCATION_CAFE).IsGameTypeOpen(GameType::GAME_FINDER));
  }
}

TEST_F(ForestFinder, TimeRunningOutPaysForWhatHasLanded) {
  for (const auto& [found, stars] : {std::pair(0, 1), {3, 1}, {4, 2}, {6, 3}}) {
    Begin();
    const int coins = CoinsController::GetCoins();
    // The robot stops as soon as enough things are taken, landed or not. The rest of the time then
    // runs out untouched.
    if (found > 0) Robot(*this).PlayUntil([&] { return Found() + Flying() == found; }, 50);
    ASSERT_TRUE(ReachesTheMap(80));
    EXPECT_EQ(GameProbe::Stars(), stars);
    // Coins carry over from round to round, so only the gain is compared.
    EXPECT_EQ(CoinsController::GetCoins() - coins, found);
  }
}

TEST_F(ForestFinder, TheLastLandingAndTheEndOfTheTimeEndItOnceInEitherOrder) {
  const auto playToTheLastFlight = [this] {
    StartWithPreferences("{}");
    Begin();
    Robot(*this).PlayUntil([] { return Found() + Flying() == 7; }, 50);
  };
  playToTheLastFlight();
  // A first run measures the last flight in frames, with a limit of 600 in case it never lands.
  int flightFrames = 0;
  for (; Found() < 7 && flightFrames < 600; ++flightFrames) Step();

  // The same seed gives the same game.
  for (const int framesLeft : {-20, -1, 0, 2, 20}) {
    playToTheLastFlight();
    // Sets the clock relative to the landing. If the flight takes 60 frames, -20 ends the time
    // after 40 of them, 0 in the frame of the landing, and 20 when it is long over.
    TimeController::Instance().SetLeftTime(static_cast<float>(flightFrames + framesLeft) * kFrameSeconds);
    ASSERT_TRUE(ReachesTheMap(20));
    EXPECT_EQ(GameProbe::Stars(), 3);
    EXPECT_EQ(CoinsController::GetCoins(), 7) << framesLeft;
  }
}

TEST_F(ForestFinder, TapsDoNothingInTheIntroAndAnUnwantedThingOnlyWobbles) {
  Open("ForestFind");
  const Handle<Object> mushroom = Mushroom(false);
  Tap(*mushroom);
  EXPECT_THAT(Sounds(), Not(Contains("barry_tap")));
  // The lower bound matters: a clock that still shows zero before the count begins would otherwise
  // pass as less than 58.5.
  ASSERT_TRUE(WaitUntil([] { return GameProbe::TimeLeft() > 0 && GameProbe::TimeLeft() < 58.5f; }));

  // Looked up again, because the camera has moved since the intro and another mushroom may be in
  // reach.
  Object& unwanted = *Mushroom(false);
  const Vec2 scale = unwanted.Scale();
  // A little beside its middle, as a child would hit it.
  for (int i = 0; i < 10; ++i) Tap(Screen::Of(unwanted.Position() + Vec2(0, 0.52f)));
  Wait(0.6f);
  // Ten quick taps give a single sound, so the ones that come during the wobble are ignored.
  EXPECT_EQ(TimesPlayed("barry_tap"), 1);
  EXPECT_THAT(Sounds(), Contains(AnyOf("zb-47", "zb-48", "zb-49")));
  // The scale must come back exactly, or repeated wobbling would slowly change the size.
  EXPECT_EQ(unwanted.Scale(), scale);
  EXPECT_TRUE(Sight::IsTouchable(unwanted));
  EXPECT_EQ(Found() + Flying(), 0);
}

TEST_F(ForestFinder, ABushDropsItsBerriesOneByOneAndOnlyOneOfAKindCounts) {
  Object& bush = BeginAtALadenBush();
  const Vec2 place = bush.Position();
  const Objects berries = Dressed(bush);
  EXPECT_FALSE(Sight::IsTouchable(berries[0]));
  TakeEvents();
  // The berries left after each tap: the first tap drops one of two, the second the other, and the
  // third shakes a bare bush, which still makes its sound.
  for (const std::size_t hanging : {1, 0, 0}) {
    TapCrown(bush);
    EXPECT_EQ(Dressed(bush).size(), hanging);
    Wait(0.25f);
  }
  Wait(1.5f);
  EXPECT_EQ(bush.Position(), place);
  EXPECT_EQ(TimesPlayed("shaking_bush"), 3);
  EXPECT_THAT(Sounds(), Contains("berry_falling"));
  for (const Handle<Object>& berry : berries) {
    EXPECT_NEAR(berry->Position().y, place.y, 0.16f);
    EXPECT_GE(Screen::TouchArea(*berry).value_or(Rect()).Size().x, 110) << "pixels, for a child's finger";
  }

  // Both berries are of one wanted kind. The first fulfils the wish, so the second has to stay
  // where it lies.
  Tap(*berries[0]);
  Tap(*berries[1]);
  Wait(3);
  EXPECT_EQ(Found(), 1);
  EXPECT_EQ(TimesPlayed("galochka"), 1);
  EXPECT_FALSE(berries[0]->IsOn());
  EXPECT_TRUE(Sight::IsShown(berries[1]));
}

TEST_F(ForestFinder, TheOwlCannotBeStartledAgainUntilItHasSettled) {
  Begin();
  Object& owl = *Sight::FirstTouchable(Sight::Named("owl"));
  // Total hoots after taps about 0.8 seconds apart: the second comes while the owl is still
  // disturbed and adds none, the third finds it settled.
  for (const int hoots : {1, 1, 2}) {
    Tap(Screen::Of(owl.Position() + Vec2(0, 0.6f)));
    EXPECT_EQ(TimesPlayed("owl"), hoots);
    EXPECT_EQ(owl.Get<Animator>().State(), "touched_owl");
    Wait(0.8f);
  }
}

TEST_F(ForestFinder, TheForestIsEndlessAndEveryStretchIsDressedAfresh) {
  TapCrown(BeginAtALadenBush());
  // Counted after a berry has been knocked down, and compared after twelve laps to show that parts
  // and things are reused and neither pile up nor get lost.
  const std::size_t objects = World::Objects().size();
  Wait(2);
  for (int lap = 0; lap < 12; ++lap) {
    const Handle<Object> passed = PartsInUse().at(0);
    Object& camera = Camera::Main();
    // Puts the left edge of the view 2.9 beyond the right edge of the part. With that edge at 10
    // and a view 12 wide, the camera goes to 10 + 2.9 + 6 = 18.9 and sees from 12.9 on.
    camera.SetX(passed->Get<Sprite>().Bounds().max.x + 2.9f + Camera::Main().View().Size().x / 2);
    Step();
    EXPECT_TRUE(passed->IsOn());
    Wait(0.4f);
    EXPECT_FALSE(passed->IsOn());
    EXPECT_THAT(Dressed(*passed), IsEmpty());
    EXPECT_EQ(passed->AllInTree<ForestFindItem>().size(), 34) << "a dropped berry goes back to its bush";

    const Objects parts = PartsInUse();
    ASSERT_EQ(parts.size(), 2);
    // The reused part must join its neighbour without a gap or an overlap.
    EXPECT_NEAR(parts[0]->Get<Sprite>().Bounds().max.x, parts[1]->Get<Sprite>().Bounds().min.x, 0.001f);
    std::set<std::string> types;
    for (const Handle<Object>& thing : Dressed(*parts[1])) types.insert(thing->Name());
    // The set drops repeated names, so the new stretch has to offer 17 different kinds.
    EXPECT_EQ(types.size(), 17);
  }
  EXPECT_EQ(World::Objects().size(), objects);
}

TEST_F(ForestFinder, WildTapsLeaveItFinishable) {
  Open("ForestFind");
  RandomSpots anywhere(3, {0, 0}, {1280, 580});
  while (Time() < 14) Tap(anywhere());
  EXPECT_TRUE(Robot(*this).Play(70));
  EXPECT_EQ(CoinsController::GetCoins(), 7);
}

TEST_F(ForestFinder, NothingOfItIsHeardOnTheMapAfterBack) {
  // Before the greeting, in the pan, in the zoom, and with berries falling and flying.
  for (const float seconds : {0.2f, 2.f, 4.f, 5.5f, 6.2f, 8.f}) {
    Open("ForestFind");
    EXPECT_EQ(Found(), 0);
    Robot(*this).Play(seconds);
    Tap("BackButton");
    ASSERT_TRUE(WaitForScene("LevelSelection"));
    // Half a second on the map passes before the record is cleared. The six seconds after it must
    // then be silent.
    Wait(0.5f);
    TakeEvents();
    Wait(6);
    EXPECT_THAT(Sounds(), IsEmpty()) << seconds;
  }
  // Things the robot took in games that were broken off are not paid.
  EXPECT_EQ(CoinsController::GetCoins(), 0);
}

}  // namespace
