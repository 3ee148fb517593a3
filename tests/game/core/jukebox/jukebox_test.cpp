/*
 * Plays the jukebox in its two forms, a cabinet with ten buttons and a carousel of songs, by
 * tapping, dragging and pressing keys. Each test enters through a quiet scene where the music is
 * already running, then waits out the zooms before it touches anything small. Results are read
 * from the audio manager, the lit buttons, the camera size and the sounds collected since the last
 * TakeEvents.
 */
#include "engine/draw/particles.h"
#include "game/core/sound/audio_manager.h"
#include "tests/support/game_test.h"

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Not;

constexpr float kZoomSeconds = 2.1f;

class JukeboxTest : public GameTest {
 protected:
  void Enter(std::string_view scene) {
    WriteContent("Quiet.scene.yaml", "- {name: Main Camera, Camera: {}}");
    firstScene = "Quiet";
    Start();
    // The music has to be running before the jukebox opens, because the tests count on finding
    // song 1 in play.
    AudioManager::Instance().PlayAvailableMusic();
    Open(scene);
    Wait(0.6f);
  }

  void TapAndWait(Vec2 world) {
    Tap(Screen::Of(world));
    Wait(kZoomSeconds);
  }

  // Songs are numbered from 1 here, while the audio manager and the carousel elements count from
  // 0.
  static int Song() { return AudioManager::Instance().currentPlayingIndex() + 1; }

  static std::vector<std::string> LitButtons() {
    std::vector<std::string> lit;
    for (const auto& button : World::Get("ButtonsItself").Children()) {
      if (button->Get<Sprite>().Shown()->Name() == "button_on") lit.push_back(button->Name());
    }
    return lit;
  }

  static Object& Element(int song) { return World::Get(fmt::format("Element index [{}]", song - 1)); }

  static constexpr Vec2 kWindow{0, 2};
};

TEST_F(JukeboxTest, AChildZoomsInAndCanPickEverySongOnEveryScreen) {
  for (const int width : {900, 1280, 1680}) {
    SCOPED_TRACE(width);
    // Set before Enter, because the screen size has to be known when the game starts.
    options.screenSize = {width, 720};
    Enter("Jukebox");
    const float startSize = Camera::Main().Size();
    // Song 1 is already playing, so the hand should point at another one.
    EXPECT_NE(World::Get("TutorialHand").Parent()->Name(), "song_1");
    // Too small to be touched on their own yet: the cabinet takes the press.
    EXPECT_FALSE(Screen::TouchArea(World::Get("song_4")));
    TapAndWait(World::Get("song_4").Position());
    // The press on song 4 only zoomed in and did not choose it.
    EXPECT_EQ(Song(), 1);

    // Counting down leaves song 1 for last, so that picking it is a real change too.
    for (int song = 10; song >= 1; --song) {
      const Object& button = World::Get(fmt::format("song_{}", song));
      const Rect area = Screen::TouchArea(button).value();
      EXPECT_GE(std::min(area.Size().x, area.Size().y), 110);
      // With both corners inside the safe area, the whole rectangle is.
      EXPECT_TRUE(Display::SafeArea().Contains(area.min) && Display::SafeArea().Contains(area.max));
      TapAndWait(button.Position());
      EXPECT_EQ(Song(), song);
      EXPECT_THAT(LitButtons(), ElementsAre(button.Name()));
    }
    EXPECT_FALSE(World::Get("TutorialHand").IsOn());
    // The same spot that zooms in from afar leads back out once the camera is close.
    TapAndWait(kWindow);
    EXPECT_EQ(Camera::Main().Size(), startSize);
  }
}

TEST_F(JukeboxTest, ButtonsWaitForTheDiscAndFollowThePlaylist) {
  Enter("Jukebox");
  TapAndWait(kWindow);
  Tap("song_3");
  Wait(0.5f);
  // Half a second after the first choice the disc is still being changed, so this tap has to be
  // ignored.
  Tap("song_5");
  EXPECT_EQ(Song(), 3);

  Wait(2);
  // Drops the sounds of the chosen song, leaving only those of the automatic change from song 3 to
  // 4.
  TakeEvents();
  Wait(60);
  EXPECT_THAT(LitButtons(), ElementsAre("song_4"));
  EXPECT_THAT(Sounds(), ElementsAre("Loop 4 song", "knopka", "plastinka", "plastinka", "Plastinka 2"));
}

TEST_F(JukeboxTest, TheSecondLineIsSpokenOnlyToAChildWhoStays) {
  Enter("Jukebox");
  // Leaving right after Enter's short wait cuts the visit off between the two lines.
  Open("Quiet");
  Wait(5);
  EXPECT_THAT(Sounds(), testing::AllOf(Contains("zb-11"), Not(Contains("zb-12"))));
  Open("Jukebox");
  Wait(5);
  EXPECT_THAT(Sounds(), Contains("zb-12"));
}

TEST_F(JukeboxTest, TheCarouselOpensAfterASecondZoomAndPlaysWhatIsDraggedToTheMiddle) {
  Enter("JukeboxCarousel");
  Wait(kZoomSeconds);
  // Before the zoom a drag must not turn the carousel.
  Drag(Screen::Of({0, -2}), Screen::Of({0, 2}));
  EXPECT_EQ(Song(), 1);
  // Two taps are needed, the first bringing the camera to size 5 and the second to size 3.
  for (const float size : {5, 3}) {
    TapAndWait(World::Get("Jukebox").Position());
    EXPECT_EQ(Camera::Main().Size(), size);
  }

  TakeEvents();
  Drag(Screen::Of({0, 2}), Screen::Of({0, -2}), 1);
  Wait(0.5f);
  // Dragging down steps backwards and wraps from song 1 to 10, then 9 and 8, each starting as it
  // reaches the middle.
  EXPECT_THAT(Sounds(), ElementsAre("Loop 10 song", "Loop 9 song", "Loop 8 song"));
  EXPECT_NEAR(Element(8).Position().y, 0, 0.01f);
  EXPECT_TRUE(Element(10).IsOn());
  EXPECT_FALSE(Element(1).IsOn());

  // The first tap takes song 8 out of the rotation and the second puts it back; its tint is white
  // only while it is in. Index 7 is song 8 counted from 0.
  for (const bool inRotation : {false, true}) {
    Tap(Element(8));
    EXPECT_EQ(AudioManager::Instance().IsActiveClip(AudioManager::Instance().GetMusicList()[7]), inRotation);
    EXPECT_EQ(Element(8).Get<Sprite>().Tint() == kWhite, inRotation);
  }
}

TEST_F(JukeboxTest, TheCarouselFollowsTheKeysAndGlidesToASongThatWasOutOfSight) {
  Enter("JukeboxCarousel");
  // Four steps back from song 1 pass 10, 9 and 8 and stop at 7.
  for (int press = 0; press < 4; ++press) PressKey(Key::Up);
  EXPECT_EQ(Song(), 7);
  Wait(61);
  EXPECT_EQ(Song(), 1);
  EXPECT_TRUE(Element(1).IsOn());
  EXPECT_NEAR(Element(1).Position().y, 0, 0.01f);
}

TEST_F(JukeboxTest, DecorationsBounceAndTheLightsGlow) {
  Enter("JukeboxCarousel");
  TakeEvents();
  Tap("LeftFlower");
  Tap("LeftFlower");
  // The second tap comes too soon after the first and is swallowed.
  EXPECT_EQ(Sounds().size(), 1u);
  EXPECT_TRUE(World::Get("LeftFlower").FindInTree<Particles>()->IsPlaying());
  Wait(0.3f);
  Tap("LeftFlower");
  // Sounds keeps what it has already reported until TakeEvents, so the count grows from 1 to 2.
  EXPECT_EQ(Sounds().size(), 2u);
  EXPECT_NEAR(World::Get("LightOn").Get<Sprite>().Alpha(), 0.6f, 0.05f);
}

}  // namespace
