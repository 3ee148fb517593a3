/*
 * Checks what becomes of progress when the app is killed, when stored values make no sense and
 * when the scene changes. Writes go through DataController, CoinsController and AgeController and
 * are read back after a restart or straight from Preferences. BufferController is the opposite
 * case, as its values last for a single change of scene. The star rules need no scene and are
 * called directly.
 */
#include "engine/system/preferences.h"
#include "game/core/hud/star_rules.h"
#include "game/core/scene/buffer_controller.h"
#include "tests/game/core/hud_test.h"

using enum LocationType;
using enum GameType;
using enum Age;

namespace {

using ProgressTest = HudTest;

DataController::LocationInfo& Fair() { return DataController::GetLocationInfo(LOCATION_FAIR); }

TEST_F(ProgressTest, EachKindOfWriteSurvivesAKill) {
  // Makes one write in CircusCooking, lets two frames pass and kills the app. Whatever the caller
  // reads afterwards, in CircusFind, has therefore come from storage.
  const auto killAfter = [this](const Action& write) {
    Open("CircusCooking");
    write();
    Step(2);
    KillAndRestart();
    Open("CircusFind");
  };
  killAfter([] { Fair().OpenGameType(GAME_SORTER); });
  // The location was never opened by itself: opening one of its games does that too.
  EXPECT_TRUE(Fair().IsOpened() && Fair().IsGameTypeOpen(GAME_SORTER));
  killAfter([] { Fair().FinishGameType(GAME_FINDER, false); });
  EXPECT_TRUE(Fair().IsGameTypeFinished(GAME_FINDER));
  // Finished and open are kept apart, so finishing a game does not open it.
  EXPECT_FALSE(Fair().IsGameTypeOpen(GAME_FINDER));
  // The scene stored is the one that was open during the write, although the finished game belongs
  // to the fair.
  EXPECT_EQ(DataController::LastFinishedScene(), Mirel::Scenes::CircusCooking);
  killAfter([] { CoinsController::ReceiveCoins(3); });
  EXPECT_EQ(Coins(), 3);
  killAfter([] { AgeController::SetAge(AGE_FIVE_PLUS); });
  EXPECT_EQ(AgeController::GetAge(), AGE_FIVE_PLUS);
}

TEST_F(ProgressTest, StoredListsReverseAndSkipWhatIsNoNumber) {
  StartWithPreferences(R"({"LOCATION_FAIR_is_location_opened": 2, "LOCATION_FAIR_gametypes_opened": "2 x  7 0"})");
  // A stored 2 does not count as opened; opening the location writes a 1 in its place.
  EXPECT_FALSE(Fair().IsOpened());
  Fair().OpenGameType(GAME_FINDER);
  Fair().OpenGameType(GAME_SORTER);
  // Of "2 x  7 0" the numbers 2, 7 and 0 are kept. The two calls add just a 1 to them, and the
  // list is written last first, which gives "1 0 7 2".
  EXPECT_EQ(Preferences::GetText("LOCATION_FAIR_gametypes_opened"), "1 0 7 2");
  EXPECT_EQ(Preferences::GetInt("LOCATION_FAIR_is_location_opened"), 1);
}

TEST_F(ProgressTest, AStoredAgeOrBalanceThatMeansNothingIsReadAsTheStart) {
  // The second text has no balance at all, which must also read as zero.
  for (const char* stored : {R"({"age_rating": 7, "coins_count": -86})", R"({"age_rating": -1})"}) {
    StartWithPreferences(stored);
    Open("CircusFind");
    EXPECT_EQ(AgeController::GetAge(), AGE_TWO_PLUS) << stored;
    EXPECT_EQ(Coins(), 0) << stored;
  }
}

TEST_F(ProgressTest, AnnouncesTheLocationFirstAndAGameBeforeItCounts) {
  Start();
  Owner listener;
  std::vector<std::string> heard;
  DataController::OnLocationOpened().Add(listener, [&](LocationType) { heard.emplace_back("location"); });
  DataController::OnGameTypeOpened().Add(
      listener, [&](LocationType, GameType type) { heard.emplace_back(Fair().IsGameTypeOpen(type) ? "old" : "new"); });
  // The listener asks for the flag during the event. The first call hears "new", as the game is
  // not yet recorded as open; the second is announced again, as "old", but without the location.
  Fair().OpenGameType(GAME_FEEDER);
  Fair().OpenGameType(GAME_FEEDER);
  EXPECT_THAT(heard, testing::ElementsAre("location", "new", "old"));
}

TEST_F(ProgressTest, SomeScenesIgnoreTheAge) {
  OpenScene("- {name: Main Camera, Camera: {}}");
  AgeController::SetAge(AGE_FIVE_PLUS);
  // Nine is no known age, so the call must leave the earlier one in place.
  AgeController::SetAge(static_cast<Age>(9));
  EXPECT_EQ(AgeController::GetAge(), AGE_FIVE_PLUS) << "in a scene that the list does not name";
  for (const char* scene : {"LevelSelection", "BeachFind", "FairFind", "ForestFind", "CafeFeeding", "BeachSorter"}) {
    Open(scene);
    EXPECT_EQ(AgeController::GetAge(), AGE_NO_RATING) << scene;
  }
}

// Notes what the buffer holds at two moments, creation and start, to show between which of them it
// is emptied.
class BufferReader : public Component {
 public:
  std::optional<int> created;
  std::optional<int> started;

 private:
  static std::optional<int> Read() {
    return BufferController::GetTemporaryDataByKey<int>(BufferKey::KEY_CUSTOMERS_SERVED);
  }
  void OnCreate() override { created = Read(); }
  void OnStart() override { started = Read(); }
};

TEST_F(ProgressTest, TheBufferKeepsTheFirstValueUntilTheNextSceneIsCreated) {
  options.components.Add<BufferReader>();
  OpenScene("- {name: Main Camera, Camera: {}, BufferReader: {}}");
  BufferController::AddTemporaryData(BufferKey::KEY_CUSTOMERS_SERVED, 3);
  // The key is taken already, so this 4 is dropped and the new scene finds the 3.
  BufferController::AddTemporaryData(BufferKey::KEY_CUSTOMERS_SERVED, 4);
  Open("Test");
  EXPECT_EQ(World::Find<BufferReader>()->created, 3);
  EXPECT_EQ(World::Find<BufferReader>()->started, std::nullopt);
}

TEST(StarRulesTest, WeighsQualityByTheServesMade) {
  // The goal is five serves: two good ones give one star, three give two and five give three. Six
  // serves with two failures have a quality of 4 / 6 and stay at two stars, although the goal was
  // passed.
  const std::vector<std::pair<std::vector<float>, int>> cases{
      {{}, 1},
      {{1, 1}, 1},
      {{1, 1, 1}, 2},
      {{1, 1, 1, 1}, 2},
      {{1, 1, 1, 1, 1}, 3},
      {{1, 0, 1, 0, 1, 1}, 2},
      // Nine tenths of five orders falls short of the third star by a rounding.
      {{1, 1, 1, 1, 0.5f}, 2}};
  for (const auto& [serves, stars] : cases) EXPECT_EQ(StarRules::ForServes(serves, 5), stars) << serves.size();
}

}  // namespace
