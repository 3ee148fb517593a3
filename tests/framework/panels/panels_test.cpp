/*
 * Plays the framework's panels, links, pause, quit question, quality menu and offline plug on one
 * scene, PanelsSheet, and checks from outside what a tap, a key or a wait leaves active. The
 * fixture's constructor registers the components, SetUp then starts the engine and loads the
 * scene, and the test bodies begin from that state. A test that changes the options calls a
 * restart and then OpenSheet again, since the scene has to be loaded into the new run. Waits are
 * part of the checks: they are chosen to fall during or after an animation or a delayed hiding.
 */
#include "engine/system/preferences.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_rect.h"
#include "framework/core/controls/pointer_click_handler.h"
#include "framework/core/controls/quality_levels.h"
#include "framework/core/controls/quality_settings_menu.h"
#include "framework/core/keys/quit_menu.h"
#include "framework/core/links/external_link_component.h"
#include "framework/core/links/no_internet_plug.h"
#include "framework/core/links/open_policy_url.h"
#include "framework/core/links/open_url.h"
#include "framework/core/panels/canvas_blocker.h"
#include "framework/core/panels/settings_panel.h"
#include "framework/core/panels/warning_panel.h"
#include "framework/core/pause/pause_buttons.h"
#include "framework/core/pause/pause_panel.h"
#include "framework/core/scenes/loading_indicators.h"
#include "framework/core/scenes/scene_loader.h"
#include "framework/core/scenes/service_fade.h"
#include "framework/core/scenes/sleepless_scene_offer.h"
#include "framework/core/settings/mirel_settings.h"
#include "framework/outreach/ads_interop.h"
#include "tests/framework/with_sound.h"

namespace {

using namespace Mirel;
using testing::ElementsAre;
using testing::HasSubstr;

// Tapped to hit whatever lies beside a dialogue, so the scene must keep its boxes and buttons away
// from this point.
const Vec2 kCorner(10, 10);

class PanelsTest : public WithSound<EngineTest> {
 protected:
  PanelsTest() {
    Register<CanvasBlocker, DialoguePanel, ExternalLinkComponent, OpenPolicyURL, OpenURL, PauseButton, PausePanel,
             PauseToggleButton, PointerClickHandler, QualitySettingsMenu, QuitMenu, SettingsPanel, ServiceFade,
             SceneManagement::LoadingIndicator, Utility::NoInternetPlug, WarningPanel>();
  }
  // The constructor has filled options.components by now; the scene needs those types as soon as
  // it is loaded.
  void SetUp() override {
    Start();
    OpenSheet();
  }

  // The fold over the comma calls Add once per type, in the order of the list.
  template <class... Components>
  void Register() {
    (options.components.Add<Components>(), ...);
  }
  void OpenSheet() {
    World::LoadNow("PanelsSheet");
    Wait(0.3f);
  }
  // For taps whose opening or closing should be over before the next line. Where the middle of an
  // animation matters, the tests use Tap and count the time themselves.
  void TapAndSettle(const auto& target) {
    Tap(target);
    Wait(0.6f);
  }
  static bool Shows(std::string_view path) { return World::Get(path).IsActive(); }
  // Takes the events, so a call reports the links since the last taking, in the order they were
  // opened, and drops events of other kinds.
  std::vector<std::string> OpenedLinks() {
    std::vector<std::string> links;
    for (const Happening& each : TakeEvents()) {
      if (each.kind == Happening::Kind::Outside) links.push_back(each.outside.arguments);
    }
    return links;
  }
};

TEST_F(PanelsTest, ADialogueGrowsAndOnlyALaterClickBesideItClosesIt) {
  SettingsPanel& settings = World::Get("Settings").Get<SettingsPanel>();
  std::vector<bool> shown;
  settings.OnSettingsShown().Add(settings, [&](bool visible) { shown.push_back(visible); });
  const Object& box = World::Get("Settings/Box");

  Tap("SettingsButton");
  Step(3);
  // Three frames after opening, the box is about half grown. A click beside it now must be
  // ignored, or the tap that opened a dialogue could close it again.
  Tap(kCorner);
  EXPECT_NEAR(box.Scale().x, 0.5f, 0.1f);
  Wait(0.2f);
  EXPECT_EQ(box.Scale(), Vec2(1));
  TapAndSettle("Level");
  EXPECT_TRUE(box.IsActive());
  TapAndSettle(kCorner);
  EXPECT_FALSE(box.IsActive());
  // One report for opening and one for closing: neither the early click nor the tap inside the box
  // added any.
  EXPECT_THAT(shown, ElementsAre(true, false));

  // Each toggle comes five frames after the last. Three of them, starting from closed, have to end
  // open and at full size, with no half-finished scale left behind.
  for (int toggles = 0; toggles < 3; ++toggles) {
    settings.TogglePannel();
    Step(5);
  }
  Wait(0.5f);
  EXPECT_TRUE(box.IsActive());
  EXPECT_EQ(box.Scale(), Vec2(1));
}

TEST_F(PanelsTest, AHigherViewHidesLinksAndClosesADialogueForGood) {
  EXPECT_TRUE(Shows("Site"));
  TapAndSettle("SettingsButton");
  EXPECT_FALSE(Shows("Site"));
  // The warning hides itself after one second, so the two seconds below cover its whole life. The
  // link returns afterwards but the settings do not, which tells closing from mere covering.
  WarningPanel::Show("Careful", false, true).HideMessage(1);
  Wait(2);
  EXPECT_FALSE(Shows("Settings/Box"));
  EXPECT_TRUE(Shows("Site"));
}

TEST_F(PanelsTest, ADialogueThatYieldsComesBackAndNeverOpensOverAHigherView) {
  // With disable_on_overlap_view off, the dialogue steps aside for a higher view instead of
  // closing, and the negative order puts it below the warning.
  LoadScene(R"(
- name: Canvas
  Canvas: {}
  children:
    - name: Note
      template: interface/dialogue
      DialoguePanel: {pannel: Box, blocker: Blocker, contains_external_links: true, disable_on_overlap_view: false,
                      order_of_view: -5}
)");
  Step();
  WarningPanel::Show("Careful", false, true).HideMessage(1);
  // Asked to open while the warning is up: at 0.5 seconds the box is still hidden, and at 2
  // seconds, with the warning gone after 1, it has opened without a second request.
  World::Get("Note").Get<DialoguePanel>().TogglePannel();
  Wait(0.5f);
  EXPECT_FALSE(Shows("Note/Box"));
  Wait(1.5f);
  EXPECT_TRUE(Shows("Note/Box"));
}

TEST_F(PanelsTest, ThePausePanelFollowsButtonsBlockerAndBackKey) {
  // Compares the manager's state and the visible box together, so the two cannot drift apart
  // unnoticed.
  const auto expectPaused = [&](bool paused) {
    Wait(0.3f);
    EXPECT_EQ(PauseManager::IsPaused(), paused);
    EXPECT_EQ(Shows("Pause/Box"), paused);
  };
  Tap("PauseButton");
  expectPaused(true);
  Tap("Resume");
  expectPaused(false);
  PressKey(Key::Escape);
  expectPaused(true);
  Tap(kCorner);
  expectPaused(false);

  PauseManager::StaticAwake();
  // The ignored round comes first because it leaves the game running; the second then starts
  // unpaused and ends paused, which the step after the loop relies on.
  for (const bool ignored : {true, false}) {
    World::Get("Pause").Get<PausePanel>().IgnoreApplicationPause(ignored);
    SetInBackground(true);
    SetInBackground(false);
    expectPaused(!ignored);
  }

  // Switching the panel's object off has to lift the pause left by the loop, and from then on the
  // back key must not pause either.
  World::Get("Pause").SetOn(false);
  expectPaused(false);
  PressKey(Key::Escape);
  expectPaused(false);
}

TEST_F(PanelsTest, ASleeplessSceneMaySleepOnlyWhileItIsPaused) {
  struct AwakeOnTheSheet : SceneManagement::SleeplessSceneBaseOffer {
    std::set<std::string> ScenesList() const override { return {"PanelsSheet"}; }
  };
  Application::KeepScreenAwake(true);
  TapAndSettle("PauseButton");
  EXPECT_TRUE(Application::KeepsScreenAwake()) << "without such an offer the panel leaves the screen alone";

  // The offer names this scene, and the scene is loaded again after registering it, so the same
  // taps now give the opposite result.
  SceneLoader::RegisterOffer<AwakeOnTheSheet>();
  OpenSheet();
  TapAndSettle("PauseButton");
  EXPECT_FALSE(Application::KeepsScreenAwake());
  TapAndSettle("Resume");
  EXPECT_TRUE(Application::KeepsScreenAwake());
}

TEST_F(PanelsTest, ThePausePanelStaysShutUnderAnAdvertisement) {
  // The advertisement has to be up before the pause is set; the pause alone would open the box.
  AdsInterop::SetFullscreenAdVisible(true);
  PauseManager::SetPause(true);
  Wait(0.3f);
  EXPECT_FALSE(Shows("Pause/Box"));
}

TEST_F(PanelsTest, TheBackKeyAsksToQuitAndTakesTheQuestionBack) {
  Step(2);
  // While the pause panel is on, the back key pauses the game, so it is switched off to let the
  // key reach the quit menu.
  World::Get("Pause").SetOn(false);
  World::Get("QuitButton").Get<QuitMenu>().SetEnabled(true);
  const auto questions = [] { return World::All<WarningPanel>().size(); };
  // The first press asks and the second takes the question back. The third arrives while that
  // panel is still going away and must not bring up another: one panel now, none after 0.6
  // seconds.
  for (int presses = 0; presses < 3; ++presses) PressKey(Key::Escape);
  EXPECT_EQ(questions(), 1);
  Wait(0.6f);
  EXPECT_EQ(questions(), 0);

  PressKey(Key::Escape);
  Wait(0.5f);
  TapAndSettle("Cancel");
  // One click, from Cancel; the key presses before it were silent.
  EXPECT_THAT(Sounds(), ElementsAre("Button - Click"));
  TapAndSettle("QuitButton");
  TapAndSettle(kCorner);
  EXPECT_EQ(questions(), 0);
  EXPECT_FALSE(Runtime::Current().QuitRequested());

  TapAndSettle("QuitButton");
  Tap("Accept");
  EXPECT_TRUE(Runtime::Current().QuitRequested());
}

TEST_F(PanelsTest, TheBackKeyDoesNothingWhileASceneLoads) {
  SceneLoader::SwitchToScene("ControlsSheet");
  PressKey(Key::Escape);
  // Proves that the key came during loading. Had the load finished, the next check would say
  // nothing about it.
  EXPECT_TRUE(SceneLoader::IsLoadingLevel());
  EXPECT_FALSE(PauseManager::IsPaused());
}

TEST_F(PanelsTest, TheQualityIsStoredAtOnceAndAppliedOnClosing) {
  TapAndSettle("SettingsButton");
  // The level starts at the top, 3. More leaves it there and Less makes it 2, so the gauge is
  // filled to 2/3. The preference changes with the tap, while the level in use stays 3 until the
  // dialogue closes.
  Tap("More");
  Tap("Less");
  EXPECT_EQ(World::Get("Level").Get<Label>().Text(), "High");
  EXPECT_NEAR(World::Get("Gauge/Fill").Get<UiRect>().Anchors().max.x, 0.6667f, 0.001f);
  EXPECT_EQ(Preferences::GetInt("QualitySettingsLevel"), 2);
  EXPECT_EQ(QualityLevels::Current(), 3);
  // A button that is not interactable must not lower the level further: closing applies 2, not 1.
  World::Get("Less").Get<Button>().SetInteractable(false);
  Tap("Less");
  TapAndSettle(kCorner);
  EXPECT_EQ(QualityLevels::Current(), 2);

  // A stored level below the range is shown as the lowest one.
  StartWithPreferences(R"({"QualitySettingsLevel": -7})");
  OpenSheet();
  TapAndSettle("SettingsButton");
  EXPECT_EQ(World::Get("Level").Get<Label>().Text(), "Low");
}

TEST_F(PanelsTest, LinksOpenThePlatformsAddressAndHideWithoutOne) {
  EXPECT_FALSE(Shows("Terms"));
  Tap("Site");
  // The quote at the end of the pattern shows that nothing follows the slash, unlike the iOS
  // address below.
  EXPECT_THAT(OpenedLinks(), ElementsAre(HasSubstr("example.org/\"")));

  options.platform = Platform::Ios;
  Restart();
  // Set after the restart and before the scene is loaded, so the address is there when the link
  // decides whether to show.
  MirelSettings::settings().ios_terms_url = "https://example.org/terms";
  OpenSheet();
  Tap("Site");
  Tap("Terms");
  EXPECT_THAT(OpenedLinks(), ElementsAre(HasSubstr("/ios"), HasSubstr("/terms")));
}

TEST_F(PanelsTest, ThePlugShowsOnlyOfflineAndIsCheckedEverySecond) {
  int clicks = 0;
  std::vector<bool> locks;
  CanvasBlocker::OnClick().Add(World::Get("Plug"), [&] { ++clicks; });
  CanvasBlocker::OnCanvasLocked().Add(World::Get("Plug"), [&](bool locked) { locks.push_back(locked); });
  Tap("Plug");
  World::Get("Plug").SetOn(false);
  Wait(1);
  EXPECT_EQ(clicks, 1);
  // Switching the plug off reports false. The next check, within a second, finds no connection and
  // puts it back, which reports true.
  EXPECT_THAT(locks, ElementsAre(false, true));

  options.online = true;
  Restart();
  OpenSheet();
  EXPECT_FALSE(Shows("Plug"));
}

}  // namespace
