/*
 * Examines the level selection map: which places are in colour, and which stars are open, ticked
 * or calling for attention. The helpers ask each star the same question and collect the matching
 * scene names in chain order, which is why the tests can compare exact sequences. Progress is set
 * up through stored preferences or the data controller, and each game is replaced by a scene
 * holding only a camera, so entering one is cheap.
 */
#include <set>

#include "framework/core/settings/mirel_settings.h"
#include "game/core/progress/data_controller.h"
#include "game/core/progress/unlock_chain.h"
#include "tests/robots/journey.h"
#include "tests/robots/sight.h"
#include "tests/support/game_test.h"

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::IsSupersetOf;
using testing::Not;
using Names = std::vector<std::string>;

// Every game of the chain, by its scene.
Names AllGames() {
  Names games;
  for (const GameId game : UnlockChain::Games()) games.push_back(EnumName(UnlockChain::SceneOf(game)));
  return games;
}

class MapTest : public GameTest {
 protected:
  MapTest() {
    for (const std::string& game : AllGames()) WriteContent(game + ".scene.yaml", "- {name: camera, Camera: {}}");
  }

  // Preferences are stored before the run begins, so the map is built from them; the default
  // stands for a first run.
  void OpenMap(std::string_view preferences = "{}") {
    StartWithPreferences(preferences);
    Open("LevelSelection");
  }

  // The result follows the order of the chain, not that of the stars on the map.
  static Names Games(const std::function<bool(Object& star)>& holds) {
    Names games;
    for (const std::string& game : AllGames()) {
      if (holds(Journey::StarOf(game))) games.push_back(game);
    }
    return games;
  }
  static Names Bright() {
    return Games([](Object& star) {
      // Also checks that picture and behaviour agree: a dim star must not react to touch, and a
      // bright one must.
      EXPECT_NE(Sight::PictureOf(star).ends_with("_dim"), Sight::IsTouchable(star)) << star.Path();
      return Sight::IsTouchable(star);
    });
  }
  static Names Ticked() {
    return Games([](Object& star) { return Sight::IsShown(star.Child("done")); });
  }
  Names Bouncing() {
    std::set<const Object*> grown;
    // A bouncing star passes through its normal size, so one look could miss it. Four looks, a
    // quarter of a second apart, collect each star seen grown by more than a hundredth.
    for (int look = 0; look < 4; ++look) {
      Wait(0.25f);
      for (const std::string& game : AllGames()) {
        if (Journey::StarOf(game).Scale().x > 1.01f) grown.insert(&Journey::StarOf(game));
      }
    }
    return Games([&](Object& star) {
      // The marker and the movement have to name the same star. This asks every star, so a marker
      // without a bounce fails too.
      EXPECT_EQ(star.Child("next").IsOn(), grown.contains(&star)) << star.Path();
      return grown.contains(&star);
    });
  }
  static Names InColour() {
    Names places;
    for (const std::string place : {"Cafe", "Forest", "Fair", "Beach", "Circus"}) {
      const bool coloured = World::Get(place + "/Logo/Logo_color").IsOn();
      // Exactly one of the two logos may be on, whichever it is.
      EXPECT_NE(coloured, World::Get(place + "/Logo/Logo_wb").IsOn());
      if (coloured) places.push_back(place);
    }
    return places;
  }
};

TEST_F(MapTest, AFirstRunOpensThreeGamesAndCallsToOne) {
  OpenMap();
  EXPECT_THAT(InColour(), ElementsAre("Cafe", "Forest", "Circus"));
  EXPECT_THAT(Bright(), ElementsAre("CafeFeeding", "CircusFind", "ForestSorter"));
  EXPECT_THAT(Bouncing(), ElementsAre("CafeFeeding"));
  EXPECT_THAT(Ticked(), IsEmpty());

  Tap(Journey::StarOf("BeachSorter"));
  // A closed star may not start loading its scene.
  EXPECT_FALSE(GameProbe::IsLoading());
}

TEST_F(MapTest, ShowsProgressAsItIsMadeAndOnTheNextVisit) {
  OpenMap();
  DataController::GetLocationInfo(LocationType::LOCATION_CAFE).FinishGameType(GameType::GAME_FEEDER, true);
  DataController::GetLocationInfo(LocationType::LOCATION_BEACH).OpenGameType(GameType::GAME_SORTER);
  // The map is already open when the progress changes, and this second lets it catch up.
  Wait(1);
  // The first round looks at the map that was open during the change, the second at one opened
  // afresh; both have to show the same.
  for (int visit = 0; visit < 2; ++visit) {
    EXPECT_THAT(InColour(), ElementsAre("Cafe", "Forest", "Beach", "Circus"));
    EXPECT_THAT(Bright(), ElementsAre("CafeFeeding", "BeachSorter", "CircusFind", "ForestSorter"));
    EXPECT_THAT(Bouncing(), ElementsAre("BeachSorter"));
    EXPECT_THAT(Ticked(), ElementsAre("CafeFeeding"));
    Open("LevelSelection");
  }
}

TEST_F(MapTest, AFinishedChainSuggestsTheGameAfterTheLastOnePlayed) {
  // ForestSorter stands later in the chain than CafeFeeding yet leads to it, so the search for the
  // next game wraps round.
  for (const auto& [played, next] : {std::pair{"ForestSorter", "CafeFeeding"},
                                     {"FairFind", "CircusSorter"},
                                     {"FairFeeding", "CircusFind"},
                                     {"CircusCooking", "BeachSorter"},
                                     {"Atlantis", "BeachSorter"}}) {
    StartWithPreferences(std::string(R"({"lastFinishedLocation": ")") + played + "\"}");
    // Each case begins a new run, so the chain has to be unlocked again before its map opens.
    Mirel::MirelSettings::SetUnlockedProgress(true);
    Open("LevelSelection");
    EXPECT_EQ(Ticked(), AllGames());
    EXPECT_THAT(Bouncing(), ElementsAre(next)) << played;
  }
}

// Touch areas that only meet share no more than a pixel.
bool Overlap(const Rect& a, const Rect& b) {
  // Where the rectangles lie apart on an axis, the difference is negative. Edges at 100 and 99
  // share exactly 1 and still count as only meeting.
  const Vec2 common = glm::min(a.max, b.max) - glm::max(a.min, b.min);
  return common.x > 1 && common.y > 1;
}

TEST_F(MapTest, EveryStarStartsItsGameOnANarrowScreen) {
  options.screenSize = {900, 720};
  // Unlocking up to the last game makes every star usable, which the visits below need.
  StartWithPreferences(Journey::UnlockedUpTo(AllGames().back()));
  ASSERT_TRUE(Journey::ChooseAge(*this, Age::AGE_TWO_PLUS));
  std::vector<std::pair<std::string, Rect>> taken;
  for (const char* other : {"Jukebox", "Ball", "BackButton"}) {
    // Each star is added to this list after its own check, so every pair is compared once,
    // including those with the three other controls.
    taken.emplace_back(other, Screen::TouchArea(*World::Find(other)).value());
  }
  for (const std::string& game : AllGames()) {
    const Rect area = Screen::TouchArea(Journey::StarOf(game)).value();
    EXPECT_TRUE(area.min.x >= 0 && area.max.x <= 900) << game;
    for (const auto& [other, otherArea] : taken) EXPECT_FALSE(Overlap(area, otherArea)) << game << " and " << other;
    taken.emplace_back(game, area);
  }
  for (const std::string& game : AllGames()) {
    ASSERT_TRUE(Journey::Enter(*this, game)) << game;
    // Back to the map, because the next star can only be tapped there.
    Open("LevelSelection");
  }
}

TEST_F(MapTest, OnlyTheFirstOfSeveralQuickTapsCounts) {
  OpenMap();
  TakeEvents();
  Tap(Journey::StarOf("CircusFind"));
  Tap(Journey::StarOf("CafeFeeding"));
  Tap("Jukebox");
  // A single click sound shows that the later taps were ignored and did not merely lose the race
  // to load.
  EXPECT_THAT(Sounds(), ElementsAre("knopka"));
  EXPECT_TRUE(WaitForScene("CircusFind"));
}

TEST_F(MapTest, GreetsOnceARunAndItsToysWork) {
  OpenMap();
  EXPECT_THAT(Sounds(), IsSupersetOf({"zb-4", "Zvyk morya", "Tolpa v menu", "Ptizu"}));

  const Object& wheel = World::Get("FerrisWheel/Wheel");
  const float turn = wheel.Turn();
  Wait(2);
  // The wheel turns 10 degrees a second, hence 20 in two seconds.
  EXPECT_NEAR(wheel.Turn() - turn, 20, 0.1f);
  // Cabins stay upright while the wheel turns. The remainder maps an angle such as 359.99 to
  // -0.01, so an upright cabin passes from either side of a full turn.
  EXPECT_NEAR(std::remainder(wheel.Child("Cabins").Child(3).Turn(), 360.f), 0, 0.01f);

  Tap("Ball");
  Wait(0.4f);
  EXPECT_GT(World::Get("Ball/skin").LocalPosition().y, 1);

  Tap("Jukebox");
  ASSERT_TRUE(WaitForScene("Jukebox"));
  // Clears the first visit's greeting, so that the checks below hear only the second visit.
  TakeEvents();
  Open("LevelSelection");
  EXPECT_THAT(Sounds(), Contains("Zvyk morya"));
  EXPECT_THAT(Sounds(), Not(Contains("zb-4")));
}

}  // namespace
