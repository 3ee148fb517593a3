/*
 * Checks the message panels that are made by static Show calls and configured by chained setters,
 * together with the one-line service message. Several warning panels can exist at once; agent
 * names the current one, and a covered panel returns when the one above it is gone. Hiding is
 * animated, so a panel outlives the call that dismisses it, and the tests hold Handles to see when
 * the object really goes.
 */
#include "framework/core/panels/warning_panel.h"

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_rect.h"
#include "framework/core/panels/service_message.h"
#include "framework/core/pause/pause_manager.h"
#include "framework/core/settings/mirel_settings.h"
#include "framework/outreach/ads_interop.h"
#include "tests/framework/with_sound.h"

namespace {

using namespace Mirel;
using testing::ElementsAre;

const Vec2 kCorner(10, 10);

class WarningPanelTest : public WithSound<EngineTest> {
 protected:
  WarningPanelTest() {
    options.components.Add<WarningPanel>();
    options.components.Add<ServiceMessage>();
  }

  // A Handle turns false once its object is destroyed. The wait is the same either way, so a false
  // result means that the panel was still there after 0.6 seconds.
  bool GoesAway(Handle<WarningPanel> panel) {
    Wait(0.6f);
    return !panel;
  }
};

TEST_F(WarningPanelTest, EachShowIsItsOwnPanelAndTheCoveredOneComesBack) {
  const Handle<WarningPanel> first = WarningPanel::Show("one", false, true);
  const Handle<WarningPanel> second = WarningPanel::Show("two", false, true).HideMessage(1);
  PauseManager::SetPause(true);
  // One second of delay plus most of the closing: the second panel has shrunk to nothing but still
  // exists, and the first is not back yet. The pause set above must not hold up this timing.
  Wait(1.45f);
  EXPECT_FALSE(first->Self().IsActive());
  EXPECT_EQ(second->Self().Child("Panel").Scale(), Vec2(0));
  EXPECT_TRUE(GoesAway(second));
  EXPECT_EQ(WarningPanel::agent(), first);
  EXPECT_EQ(first->Self().Child("Panel").Scale(), Vec2(1));

  first->HideMessage();
  // An advertisement coming and going must not revive a panel that is being hidden; agent is
  // already empty although the object still lives.
  AdsInterop::SetFullscreenAdVisible(true);
  AdsInterop::SetFullscreenAdVisible(false);
  EXPECT_FALSE(WarningPanel::agent());
  EXPECT_TRUE(GoesAway(first));
}

TEST_F(WarningPanelTest, TheLastWordDecidesWhetherTheSurroundingsCloseIt) {
  WarningPanel& panel = WarningPanel::Show("one", true, false);
  int clicks = 0;
  // The second call changes the closing rule but keeps the first callback. The two corner taps
  // therefore count 2 clicks, while only the later one closes the panel, and the tap on the
  // message counts none.
  panel.OnFadeClick({panel, [&] { ++clicks; }}, true).OnFadeClick({}, false);
  Wait(0.5f);
  Tap(kCorner);
  ASSERT_FALSE(GoesAway(panel));
  panel.OnFadeClick({}, true);
  Tap("Message");
  ASSERT_FALSE(GoesAway(panel));
  Tap(kCorner);
  EXPECT_TRUE(GoesAway(panel));
  EXPECT_EQ(clicks, 2);
}

TEST_F(WarningPanelTest, ItsToggleReportsOnlyChangesAndItsImageAccepts) {
  WarningPanel& panel = WarningPanel::ShowNoConnection(true, false);
  std::vector<bool> changes;
  panel.SetToggle("Remind me", {panel, [&](bool on) { changes.push_back(on); }}, true).OnAccept({}, true);
  Wait(1);
  EXPECT_NEAR(World::Get("Content/Image").Get<Image>().Alpha(), 0.25f, 0.03f);
  Tap("Toggle");
  // The starting value, true, was not reported; the tap is the first change.
  EXPECT_THAT(changes, ElementsAre(false));
  EXPECT_EQ(panel.TryGetToggleValue(), false);
  Tap("Content/Image");
  EXPECT_TRUE(GoesAway(panel));
}

TEST_F(WarningPanelTest, ASetProgressEndsTheEndlessOne) {
  WarningPanel& panel = WarningPanel::Show(true, false).SetEndlessProgress(true);
  const Image& indicator = World::Get("Progress").Get<Image>();
  Wait(1.25f);
  EXPECT_NEAR(indicator.Amount(), 0.75f, 0.03f);
  EXPECT_NEAR(indicator.Self().LocalTurn(), 75, 1);
  // A set value has to stop the endless animation and undo its turn and scale, or the indicator
  // would stay tilted at about 75 degrees.
  panel.SetProgress(0.4f);
  Wait(0.5f);
  EXPECT_EQ(indicator.Amount(), 0.4f);
  EXPECT_EQ(indicator.Self().LocalTurn(), 0);
  EXPECT_EQ(indicator.Self().Scale(), Vec2(1));
}

TEST_F(WarningPanelTest, TheUpdatePromptOpensTheStoreAndStaysOnlyOnAndroid) {
  // On Linux accepting closes the prompt and calls nothing outside; on Android it makes the
  // outside call and the prompt stays.
  for (const Platform platform : {Platform::Linux, Platform::Android}) {
    options.platform = platform;
    Restart();
    MirelSettings::settings().android_store_host = "https://example.org";
    const Handle<WarningPanel> prompt = WarningPanel::ShowUpdateApplication();
    Wait(0.5f);
    EXPECT_EQ(World::Get("Title").Get<Label>().Text(), "Update is available!");
    Tap("Accept");
    EXPECT_EQ(GoesAway(prompt), platform == Platform::Linux);
    EXPECT_EQ(OutsideCalls().empty(), platform == Platform::Linux);
  }
}

TEST_F(WarningPanelTest, WithoutTheirTemplatesBothAreInertAndSpareTheContainer) {
  // Leaves just the engine's own settings, so neither template can be found and the calls below
  // work on panels without their parts.
  options.content.clear();
  WriteContent("engine.yaml", "{layers: [Default], font: none, boldFont: none}");
  Restart();
  const Handle<WarningPanel> panel = WarningPanel::ShowUpdateApplication().SetEndlessProgress(true);
  EXPECT_EQ(panel->TryGetToggleValue(), std::nullopt);
  ExpectError("Warning Panel progress");
  panel->SetProgress(0.5f);
  panel->HideMessage();
  ServiceMessage::Show("Loading", 0.1f).SetPosition(Align::Top);
  EXPECT_TRUE(GoesAway(panel));
  // With no line of its own to hide, the message must not switch off the container instead.
  EXPECT_TRUE(World::Get("ServiceContainer").IsActive());
}

TEST_F(WarningPanelTest, ANewServiceMessageReusesTheLineAndCancelsItsHiding) {
  const Object& line = ServiceMessage::Show("one", 1).SetPosition(Align::TopRight);
  EXPECT_EQ(line.Position(), Display::Size());
  // The second message reuses the object, and its zero means no hiding. After 2 seconds the line
  // is still there, so the first message's one-second timer was cancelled.
  EXPECT_EQ(&ServiceMessage::Show("two", 0).Self(), &line);
  Wait(2);
  EXPECT_TRUE(line.IsActive());
  ServiceMessage::Hide(0.5f);
  EXPECT_TRUE(line.IsActive());
  Wait(0.6f);
  EXPECT_FALSE(line.IsActive());
}

}  // namespace
