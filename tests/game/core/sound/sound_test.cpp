/*
 * Checks AudioPlayer, which plays lines, effects and music, and AudioManager, called Playlist
 * here, which picks the songs that the player plays. Most tests start sounds, let game time pass
 * and compare the list of started sounds, in order, with what was asked for. A call that was
 * refused is missing from that list.
 */
#include "engine/audio/sound_source.h"
#include "framework/core/scenes/scene_loader.h"
#include "framework/localization/localization_manager.h"
#include "game/core/sound/audio_manager.h"
#include "game/core/sound/audio_player.h"
#include "tests/support/game_test.h"

namespace {

using testing::ElementsAre;

class GameSoundTest : public GameTest {
 protected:
  void SetUp() override {
    // A scene with nothing but a camera adds no sounds of its own to the lists compared below. It
    // has to be written before Start, which opens it.
    WriteContent("Quiet.scene.yaml", "- {name: Main Camera, Camera: {}}");
    firstScene = "Quiet";
    Start();
  }

  static AudioPlayer& Player() { return AudioPlayer::Instance(); }
  static AudioManager& Playlist() { return AudioManager::Instance(); }

  // Takes each source in the player's tree without asking what it plays. The test that uses it
  // starts nothing but songs.
  static std::vector<float> MusicVolumes() {
    std::vector<float> volumes;
    for (const auto& source : Player().Self().AllInTree<SoundSource>()) volumes.push_back(source->Volume());
    return volumes;
  }
};

TEST_F(GameSoundTest, ALineTellsItsLengthAndIsOverAfterExactlyThat) {
  const float length = Mirel::LocalizationManager::GetSound("zb-11")->Length();
  Player().PlaySpeech("zb-11");
  Wait(0.5f);
  // Zero says that the line was refused because another one is still being spoken.
  EXPECT_EQ(Player().PlaySpeechIfNotPlaying("zb-12"), 0);
  EXPECT_EQ(Player().PlaySpeech("zb-11"), length);
  // PlaySpeech has started the line over, so its full length counts from here; the extra frame
  // takes the clock past the end.
  Wait(length + kFrameSeconds);
  EXPECT_GT(Player().PlaySpeechIfNotPlaying("zb-12"), 0.1f);
  EXPECT_THAT(Sounds(), ElementsAre("zb-11", "zb-11", "zb-12"));

  ExpectError("Sound [nothing] not found!");
  // A missing sound answers 0.1 seconds instead of zero. That is why other checks ask for more
  // than 0.1 to prove that a real sound was started.
  EXPECT_FLOAT_EQ(Player().Play("nothing"), 0.1f);
}

TEST_F(GameSoundTest, AnEffectStartsOnceAFrameAndTellsEachCallerItsLength) {
  const float length = Player().Play("moneta");
  EXPECT_GT(length, 0.1f);
  EXPECT_EQ(Player().Play("moneta"), length);
  Step();
  Player().Play("moneta");
  // Three calls but two starts: the second came in the same frame as the first and just received
  // the length.
  EXPECT_THAT(Sounds(), ElementsAre("moneta", "moneta"));
}

TEST_F(GameSoundTest, ALoopFadesInAndStopsByName) {
  Player().Play("knopka", 2, 0.5f, true);
  Wait(1);
  // One second into a fade of two, half of the volume 0.5 is reached, which is 0.25; the factor
  // 0.8 comes on top.
  EXPECT_NEAR(World::Get("[FX] AudioSources").Get<SoundSource>().Volume(), 0.8f * 0.25f, 0.01f);
  Player().PlayIfNotPlaying("knopka", true);
  EXPECT_EQ(Sounds().size(), 1u);
  EXPECT_TRUE(Player().Stop("knopka"));
  EXPECT_FALSE(Player().Stop("knopka"));
}

TEST_F(GameSoundTest, ASceneChangeSilencesAllButTheMusicUntilTheNewSceneArrives) {
  Playlist().PlayAvailableMusic();
  Player().Play("knopka", 0, 1, true);
  float whileCovered = 0;
  // While the screen is covered the player refuses "pobeda" and answers as for a missing sound.
  // The line asked for once the scene has loaded is started again.
  Mirel::SceneLoader::OnScreenObscured().Add(Player(), [&] { whileCovered = Player().Play("pobeda"); });
  World::SceneLoaded().Add(Player(), [](const std::string&) { Player().PlaySpeech("zb-11"); });
  Open("Quiet");
  EXPECT_FLOAT_EQ(whileCovered, 0.1f);
  EXPECT_FALSE(Player().IsSoundPlaying());
  EXPECT_TRUE(Player().IsMusicPlaying());
  EXPECT_THAT(Sounds(), ElementsAre("Loop 1 song", "knopka", "zb-11"));
}

TEST_F(GameSoundTest, QuickSongChangesLeaveOneSourceAtTheStoredVolume) {
  StartWithPreferences(R"({"mirelgroupvolumeMUSIC": 0.5})");
  EXPECT_EQ(Player().GetCurrentMusicLinear(), 0);
  for (const int song : {0, 1, 2}) {
    EXPECT_TRUE(Playlist().PlayChosenSong(song));
    Wait(0.3f);
  }
  // The songs follow each other faster than the old ones fade, so several sources are alive at
  // once.
  EXPECT_GT(MusicVolumes().size(), 2u);
  // Song 2 is already playing, and 10 and -1 name no song.
  for (const int song : {2, 10, -1}) EXPECT_FALSE(Playlist().PlayChosenSong(song));
  Wait(1);
  EXPECT_THAT(MusicVolumes(), ElementsAre(testing::FloatEq(0.075f)));
  EXPECT_GT(Player().GetCurrentMusicLinear(), 0);
}

TEST_F(GameSoundTest, SevenSongsTakeTurnsAndAChosenOneGetsAFullMinute) {
  Playlist().DeactivateClip(Playlist().GetMusicList()[1]);
  Playlist().PlayChosenSong(6);
  // Song 6 closes the rotation, so after its minute the turn goes back to 0. Later, song 2 follows
  // 0 because 1 was taken out.
  Wait(61);
  EXPECT_EQ(Playlist().currentPlayingIndex(), 0);
  Wait(90);
  EXPECT_EQ(Playlist().currentPlayingIndex(), 2);
  Playlist().PlayChosenSong(8);
  Wait(59);
  // Song 8 is not one of those that take turns, but it can be chosen and keeps its full minute.
  EXPECT_EQ(Playlist().currentPlayingIndex(), 8);
  Wait(2);
  EXPECT_EQ(Playlist().currentPlayingIndex(), 0);
}

TEST_F(GameSoundTest, ASongOutOfTheRotationEndsAtTheNextScene) {
  Playlist().PlayAvailableMusic();
  Playlist().DeactivateClip(Playlist().GetMusicList()[0]);
  Open("Quiet");
  EXPECT_EQ(Playlist().currentPlayingIndex(), 1);

  for (const SoundRef& song : Playlist().GetMusicList()) Playlist().DeactivateClip(song);
  Open("Quiet");
  // Outlasts a song's minute, to show that no turn brings the music back once the rotation is
  // empty.
  Wait(70);
  EXPECT_FALSE(Player().IsMusicPlaying());
}

}  // namespace
