/*
 * Runs scene transitions from the request to the lifted cover, with test doubles for slow
 * resources and late pictures. SwitchToScene darkens the screen, loads what is queued, changes the
 * scene and then uncovers it. Arrival returns when loading is over, which is before the cover has
 * lifted, so tests that need a clear screen wait longer. Fade tests step the world by hand with
 * chosen frame lengths and compare the cover's alpha from one frame to the next.
 */
#include "engine/draw/display.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/opacity.h"
#include "framework/audio/button_click_sound.h"
#include "framework/core/panels/service_message.h"
#include "framework/core/panels/warning_panel.h"
#include "framework/core/scenes/go_to_scene_button.h"
#include "framework/core/scenes/loadable_object.h"
#include "framework/core/scenes/switch_back_to_scene.h"
#include "framework/outreach/game_mode.h"
#include "tests/framework/core/core_test.h"

using namespace Mirel;

namespace {

using SceneLoaderTest = CoreTest;

float CoverAlpha() { return ServiceFade::agent()->Self().Get<Opacity>().Alpha(); }

struct Receiver : Tracked, IFadeCallbackReceiver {
  explicit Receiver(std::string& text) : trace(text) {}
  void OnScreenBeganToGetDark() override { trace += "dark "; }
  void OnScreenBecameFullyVisible() override { trace += "visible "; }
  std::string& trace;
};

// Takes a second, and then fails if it is called "broken".
struct SlowResource : LoadableObject {
  using LoadableObject::LoadableObject;
  float progress() const override { return share; }
  Routine GetInstruction() override {
    // The share grows by the length of each frame, so it reaches 1 after about a second and serves
    // as the progress too.
    for (; share < 1; share += Frame::Delta()) co_await Wait::NextFrame();
    if (identifier() == "broken") throw std::runtime_error("unreadable");
  }
  void OnLoadFailed() override { failed = true; }

  float share = 0;
  bool failed = false;
};

TEST_F(SceneLoaderTest, CoversLoadsAndUncoversEvenInAPause) {
  Receiver receiver(trace);
  ServiceFade::AddReceiver(receiver);
  // Adding the receiver twice must not double its words in the trace.
  ServiceFade::AddReceiver(receiver);
  SceneLoader::OnScreenObscured().Add(owner, [&] { trace += fmt::format("covered:{} ", CoverAlpha()); });
  float progress = 0;
  SceneLoader::OnLoadProgressChange().Add(owner, [&](float value) { progress = value; });
  World::SceneLoaded().Add(owner, [&](const std::string& name) {
    trace += name + " ";
    EXPECT_GT(progress, 0.5f) << "sounds that start with the scene would be refused";
  });
  // With game time stopped, the fades and the load still have to move, so they cannot depend on
  // scaled time.
  Frame::SetTimeScale(0);

  EXPECT_EQ(Travel("yard"), "Yard");
  // Half a second of darkening and a few frames to load. The lift is not part of it and has its
  // own wait below.
  EXPECT_NEAR(Time(), 0.55f, 0.05f);
  EXPECT_FALSE(World::Get("FadeScreen/Loading").IsOn());
  Wait(0.6f);
  EXPECT_EQ(trace, "dark covered:1 Yard visible ");
  EXPECT_FALSE(World::Get("FadeScreen").IsOn());
  EXPECT_THAT(LogLines(), testing::IsEmpty());
}

// Stands for a renderer whose new scene's pictures come over a few frames, from a frame that the test sets.
struct PicturesOnTheWay : Display::PictureSource {
  PicturesOnTheWay() { Display::SetPictureSource(*this); }
  // The display was given a reference to this object, so it has to be withdrawn before the object
  // goes.
  ~PicturesOnTheWay() override { Display::ForgetPictureSource(*this); }
  bool HasPicturesInUse() override { return Frame::Number() >= ready; }
  std::int64_t ready = std::numeric_limits<std::int64_t>::max();
};

TEST_F(SceneLoaderTest, AWholeCoverWaitsForTheNewScenesPicturesAndThenTakesItsWholeTimeToLift) {
  PicturesOnTheWay pictures;
  EXPECT_FALSE(Display::Covered());
  SceneLoader::SwitchToScene("yard");
  ASSERT_TRUE(WaitUntil([] { return SceneLoader::GetCurrentSceneName() == "Yard"; }));
  EXPECT_TRUE(Display::Covered());
  // Twelve frames are 0.2 s at 60 frames a second, so the cover must still be whole after the 0.15
  // s below.
  pictures.ready = Frame::Number() + 12;
  Wait(0.15f);
  EXPECT_EQ(CoverAlpha(), 1);
  EXPECT_TRUE(Display::Covered());
  ASSERT_TRUE(WaitUntil([] { return CoverAlpha() < 1; }));
  EXPECT_EQ(Frame::Number(), pictures.ready + 1);
  EXPECT_FALSE(Display::Covered());
  // Every step, the first among them, is a frame's share of the half second, as after a scene that loaded at once.
  // Long frames, as a window's first drawings of the pictures may be, move it by no more than two frames would.
  constexpr float kStep = 1.f / 60 / 0.5f;
  constexpr int kFirstLongFrame = 3;
  const auto isLong = [](int frame) { return frame == kFirstLongFrame || frame == kFirstLongFrame + 1; };
  float last = 1;
  // The wait above ended on the first step of the lift, so that one is already counted.
  int frames = 1;
  for (; World::Get("FadeScreen").IsOn(); ++frames) {
    // The alpha read here was moved by the step at the end of the previous round, hence the frame
    // number less one.
    const float most = isLong(frames - 1) ? 2 * kStep : kStep;
    EXPECT_LE(last - CoverAlpha(), most + 1e-4f) << "frame " << frames << " of the lift";
    last = CoverAlpha();
    if (isLong(frames)) {
      Runtime::Current().Step(0.1f);
    } else {
      Step();
    }
  }
  // At 1/30 a frame the lift takes 30 frames. Two long frames may each do the work of two, which
  // saves about two.
  EXPECT_NEAR(frames, 29, 1);
}

// On a busy machine the frames that wait for the pictures may all be long: they are no measure of the window's pace,
// and a long frame of the lift still moves the cover by no more than two frames of the pace before them.
TEST_F(SceneLoaderTest, LongFramesThatWaitForThePicturesDoNotLetTheLiftJump) {
  PicturesOnTheWay pictures;
  SceneLoader::SwitchToScene("yard");
  ASSERT_TRUE(WaitUntil([] { return SceneLoader::GetCurrentSceneName() == "Yard"; }));
  pictures.ready = Frame::Number() + 12;
  constexpr float kLongFrame = 0.1f;
  // The bound leaves room for the twelve frames of waiting and the first step, and makes a cover
  // that stays shut fail instead of running on.
  for (int frame = 0; frame < 20 && CoverAlpha() >= 1; ++frame) Runtime::Current().Step(kLongFrame);
  ASSERT_LT(CoverAlpha(), 1);
  constexpr float kStep = 1.f / 60 / 0.5f;
  for (int frame = 1; frame <= 3; ++frame) {
    const float before = CoverAlpha();
    Runtime::Current().Step(kLongFrame);
    // Unlimited, a frame of 0.1 s would move a fade of half a second by 0.2. Two normal steps are
    // about 0.067.
    EXPECT_LE(before - CoverAlpha(), 2 * kStep + 1e-4f) << "frame " << frame << " after the wait";
  }
}

// Under load a window may be slow all along: each of its frames is then a normal step, and the fade keeps its time.
TEST_F(SceneLoaderTest, AWindowThatIsSlowAllAlongFadesInTheFadesOwnTime) {
  constexpr float kSlowFrame = 1.f / 20;
  // These frames set the pace that the fade measures itself by. If it were limited to two frames
  // of 1/60 s, it would need 15 frames and not 10.
  for (int frame = 0; frame < 20; ++frame) Runtime::Current().Step(kSlowFrame);
  ServiceFade::FadeScreen(1, 0.5f, {owner, [&] { trace = "dark"; }});
  int frames = 0;
  for (; trace.empty() && frames < 20; ++frames) Runtime::Current().Step(kSlowFrame);
  EXPECT_EQ(trace, "dark");
  // Ten frames of the half second, and the one that ends it: neither held back to the pace of quick frames, nor over
  // at once.
  EXPECT_GE(frames, 10);
  EXPECT_LE(frames, 11);
}

TEST_F(SceneLoaderTest, RefusesNoSceneASecondSwitchAndAUsedHandler) {
  ExpectError("SceneLoader ► Switch to Null scene is impossible!");
  ExpectError("There is still a transition to the scene");
  ExpectError("cannot be reused");
  EXPECT_FALSE(SceneLoader::SwitchToScene(Scenes::None));
  EXPECT_FALSE(SceneLoader::SwitchToScene(""));
  const auto first = SceneLoader::SwitchToScene("Yard", 0);
  // A second switch does not replace the first: the caller gets the handler of the transition
  // under way, and the goal stays the same.
  EXPECT_EQ(SceneLoader::SwitchToScene("Shop"), first);
  EXPECT_EQ(Arrival(), "Yard");
  EXPECT_FALSE(SceneLoader::ApplyTransition(first));
}

TEST_F(SceneLoaderTest, FallsBackToTheFirstSceneAndWarnsIfThatIsMissingToo) {
  options.components.Add<WarningPanel>();
  options.components.Add<ButtonClickSound>();
  Restart();
  EXPECT_EQ(Travel("Nowhere"), "Home");

  ExpectError("First scene Gone are not found.");
  MirelSettings::settings().first_scene_name = "Gone";
  SceneLoader::SwitchToScene("Nowhere");
  // A plain wait and not Arrival, because with no scene to fall back on the transition does not
  // complete and the loader stays busy.
  Wait(2);
  EXPECT_TRUE(SceneLoader::IsLoadingLevel());
  EXPECT_TRUE(WarningPanel::agent());
}

TEST_F(SceneLoaderTest, AnInterruptedFadeCallsBackAndTheNextTakesItsFullTime) {
  ServiceFade::FadeScreen(1, 1, {owner, [&] { trace += "first "; }});
  Wait(0.5f);
  ServiceFade::FadeScreen(0, 1, {owner, [&] { trace += "second"; }});
  // The first callback comes as soon as the fade is replaced, so whoever waits for it is not left
  // hanging.
  EXPECT_EQ(trace, "first ");
  Wait(0.5f);
  // The second fade starts at 0.5 and spreads that over its whole second, so 0.25 remains halfway.
  // At the first fade's speed the cover would be clear by now.
  EXPECT_NEAR(CoverAlpha(), 0.25f, 0.03f);
  Wait(0.6f);
  EXPECT_EQ(trace, "first second");
  // The cover is already at 0, so there is nothing to run and the callback comes within the call.
  EXPECT_FALSE(ServiceFade::FadeScreen(0, 1, {owner, [&] { trace = "at once"; }}).IsRunning());
  EXPECT_EQ(trace, "at once");
}

TEST_F(SceneLoaderTest, TheFirstTransitionLoadsWhatStartUpQueuedAndShowsTheProgress) {
  World::LoadNow("InitScene");
  SceneLoader::StaticAwake();
  const auto first = std::make_shared<SlowResource>("first");
  first->LoadOnZeroScene();
  // Nothing here keeps a pointer, so the queue itself has to hold the resource until it is loaded.
  std::make_shared<SlowResource>("second")->LoadOnZeroScene();
  Wait(0.4f);
  // Loading waits for the full cover, which takes half a second, so nothing has moved after 0.4 s.
  EXPECT_EQ(first->share, 0);
  ASSERT_TRUE(WaitUntil([&] { return first->isDone(); }));
  EXPECT_EQ(SceneLoader::GetCurrentSceneName(), "InitScene");
  // One of two resources is done, so the bar stands at half.
  EXPECT_NEAR(World::Get("Icing").Get<Image>().Amount(), 0.5f, 0.05f);
  EXPECT_FLOAT_EQ(World::Get("Loading/Display").Scale().x, 1);
  EXPECT_EQ(Arrival(), "Home");
  // The resources load one after the other: 0.5 s of darkening and twice one second.
  EXPECT_GT(Time(), 2.4f);
}

TEST_F(SceneLoaderTest, ALoadableThatCountsBytesShowsThemUntilItIsDone) {
  struct Counted : SlowResource {
    using SlowResource::SlowResource;
    std::string GetProgressBytesString() const override { return share < 0.5f ? "1/2 MB" : "2/2 MB"; }
  };
  options.components.Add<ServiceMessage>();
  Restart();
  std::make_shared<Counted>("film")->LoadOnZeroScene();
  // The 0 leaves out the time for darkening, so the share follows the waits: about 0.4 at the
  // first text and 0.8 at the second.
  SceneLoader::SwitchToScene("Yard", 0);
  for (const char* text : {"1/2 MB Loading...", "2/2 MB Loading..."}) {
    Wait(0.4f);
    const Object& line = World::Get("ServiceMessage/Text");
    EXPECT_TRUE(line.IsActive());
    EXPECT_EQ(line.Get<Label>().Text(), text);
  }
  EXPECT_EQ(Arrival(), "Yard");
  EXPECT_FALSE(World::Get("ServiceMessage").IsOn());
}

TEST_F(SceneLoaderTest, OnlyASecureOrALocalAddressIsDownloaded) {
  for (const char* address : {"HTTPS://example.org/a", "http://127.0.0.1:80/a"}) {
    EXPECT_TRUE(SlowResource(address).IsValidURL()) << address;
  }
  // In the last address, what stands before the @ is a user name and password, so the host is not
  // the local one. The second has no host at all.
  for (const char* address : {"Texts/a", "https://", "http://example.org/a", "http://localhost:80@example.org/a"}) {
    EXPECT_FALSE(SlowResource(address).IsValidURL()) << address;
  }
}

TEST_F(SceneLoaderTest, AFailedLoadableCountsAsDone) {
  ExpectError("SceneLoader ► Loadable runtime_error - unreadable");
  // Both ways are covered: leaving the start-up scene and leaving an ordinary one.
  for (const char* start : {"InitScene", "Yard"}) {
    World::LoadNow(start);
    const auto broken = std::make_shared<SlowResource>("broken");
    const auto sound = std::make_shared<SlowResource>("sound");
    broken->LoadOnZeroScene();
    sound->LoadOnZeroScene();
    EXPECT_EQ(Travel("Shop"), "Shop");
    // The exception ends the resource but not the transition, and the other one in the queue still
    // loads.
    EXPECT_TRUE(broken->isDone() && broken->failed);
    EXPECT_TRUE(sound->isDone() && !sound->failed);
  }
}

TEST_F(SceneLoaderTest, AButtonAndTheBackKeySwitchScenes) {
  options.components.Add<SceneManagement::GoToSceneButton>();
  options.components.Add<SceneManagement::SwitchBackToScene>();
  LoadScene(R"(
- {name: Main Camera, Camera: {}}
- {name: back, SwitchBackToScene: {sceneName: Yard}}
- name: canvas
  Canvas: {}
  children:
    - {name: door, UiRect: {size: 200}, GoToSceneButton: {safeTarget: Shop, target: MainMenu, resetGameMode: true}}
)");
  AnalyticsManager::SetGameMode(2);
  Tap("door");
  Step();
  // The second press falls into the running transition and must not change where it leads. The
  // safe target wins over the other one.
  Tap("door");
  EXPECT_EQ(Arrival(), "Shop");
  EXPECT_EQ(AnalyticsManager::game_mode(), 0);

  Travel("Test");
  Tap("door");
  EXPECT_EQ(Arrival(), "Shop") << "the clearing cover lets presses through";

  Travel("Test");
  // A switched-off object must not react to the key, and it has to react again once it is back on.
  World::Get("back").SetOn(false);
  PressKey(Key::Escape);
  EXPECT_FALSE(SceneLoader::IsLoadingLevel());
  World::Get("back").SetOn(true);
  PressKey(Key::Escape);
  EXPECT_EQ(Arrival(), "Yard");
}

}  // namespace
