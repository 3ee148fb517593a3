/*
 * Works the hidden developer window through taps, typing and drags, and checks its effect on
 * scenes, advertisements, preferences and the log. AskForAccess brings up the code prompt and
 * OpenWindow gets past it. The tests then press controls found by their captions and read the
 * outcome mostly from the joined text of the running labels.
 */
#include "engine/ui/label.h"
#include "engine/ui/pressable.h"
#include "framework/audio/audio_controller.h"
#include "framework/core/settings/mirel_settings.h"
#include "tests/services/services_test.h"

using namespace Mirel;
using testing::HasSubstr;

namespace {

constexpr char kCode[] = "0417";

class DeveloperMenuTest : public ServicesTest {
 protected:
  void TapCorner(int times) {
    for (int i = 0; i < times; ++i) Tap("HiddenInformation");
  }

  // The code is set after the start and before the taps, so that the prompt finds it in place. An
  // empty string stands for no code at all.
  void AskForAccess(std::string code = kCode) {
    StartWithManager();
    ServiceSettings::Current().passValue = std::move(code);
    TapCorner(6);
    Wait(1);
  }

  void Enter(std::string_view code) {
    Tap("InputField");
    Type(code);
    PressKey(Key::Return);
  }

  void OpenWindow() {
    AskForAccess();
    Enter(kCode);
    Wait(1);
  }

  // Puts a line break after each caption, so that a whole label can be searched for as "\nClose\n"
  // and not be mistaken for part of a longer text.
  static std::string Texts() {
    std::string texts;
    for (const Handle<Label>& label : World::All<Label>()) {
      if (label->IsRunning()) texts += label->Text() + "\n";
    }
    return texts;
  }

  // The caption sits on a child label, while the press belongs to its parent, so the parent is
  // returned. The text must match exactly, and a missing caption throws its own name to make the
  // failure readable.
  static Object& Control(std::string_view caption) {
    for (const Handle<Label>& label : World::All<Label>()) {
      if (label->IsRunning() && label->Text() == caption) return *label->Self().Parent();
    }
    throw std::out_of_range("there is no control " + std::string(caption));
  }
};

TEST_F(DeveloperMenuTest, SixTapsWithinEightSecondsAskForTheCodeAndCancelLeadsBack) {
  StartWithManager();
  TapCorner(3);
  // Lets the first three taps expire. Were they still counted, the five that follow would make
  // eight and open the prompt too early; as it is, one more tap is needed to reach six.
  Wait(8);
  TapCorner(5);
  EXPECT_EQ(SceneName(), "MainMenu");
  TapCorner(1);
  Wait(1);
  EXPECT_EQ(SceneName(), "HiddenInfo");
  EXPECT_FALSE(Shows("AdBanner"));
  Tap(Control("Cancel"));
  EXPECT_TRUE(WaitForScene("MainMenu", 0.1f));
}

TEST_F(DeveloperMenuTest, OnlyTheCodeThatIsSetOpensTheWindowAndItIsNeverShown) {
  // An unset code must not be met by an empty entry or by a guess, and "04170" begins with the
  // right code, so comparing only the beginning would let it in.
  for (const auto& [code, typed] : {std::pair("", ""), std::pair("", "0000"), std::pair(kCode, "04170")}) {
    AskForAccess(code);
    Enter(typed);
    // The same entry was already sent with Return, so both ways of confirming must refuse it.
    Tap(Control("Enter"));
    EXPECT_TRUE(Shows("AccessWindow")) << typed;
    // In the third case the typed text contains the code, so the input field must not show what
    // was typed either.
    EXPECT_THAT(Texts(), testing::Not(HasSubstr(kCode)));
  }
  OpenWindow();
  EXPECT_FALSE(Shows("AccessWindow"));
  EXPECT_THAT(Texts(), HasSubstr("With interval: <b>500</b> sec"));
  for (const std::string& line : LogLines()) EXPECT_THAT(line, testing::Not(HasSubstr(kCode)));
}

TEST_F(DeveloperMenuTest, AdvertisementsShowAtOnceAndCloseRestoresTheIntervalAndTheBanner) {
  OpenWindow();
  Tap(Control("Interstitial"));
  Tap("AdCard/Close");
  EXPECT_THAT(Texts(), HasSubstr("Last Interstitial: Local"));
  Tap(Control("Rewarded"));
  Wait(6);
  Tap("AdCard/Close");
  EXPECT_THAT(Texts(), HasSubstr("Last Rewarded: Success Local"));
  EXPECT_THAT(Texts(), HasSubstr("Rewarded Ad: Impression and Completed"));

  Tap(Control("Ad Right"));
  Tap(Control("Ad Bot|Top"));
  EXPECT_EQ(AdsManager::GetAdPos(), BannerPosition::TopRight);
  Tap(Control("Small Banner"));
  EXPECT_FALSE(Shows("AdBanner"));
  EXPECT_TRUE(Shows("BannerPlace"));

  Tap(Control("Close"));
  Wait(1.1f);
  EXPECT_EQ(SceneName(), "MainMenu");
  // The window shows an interval of 500 while it is open; closing has to bring back 30.
  EXPECT_EQ(Mediation().interstitial_interval, 30);
  EXPECT_TRUE(Shows("AdBanner"));
  EXPECT_EQ(AdsManager::GetAdPos(), BannerPosition::BottomLeft);
}

TEST_F(DeveloperMenuTest, ACloseBeforeTheWindowIsCompleteLeavesTheIntervalAsItWas) {
  AskForAccess();
  Enter(kCode);
  // Catches the moment when the Close caption is there but the text about the last banner is not.
  // The assertions end the test if that moment was missed, as it would then prove nothing.
  ASSERT_TRUE(WaitUntil([] { return Text::Contains(Texts(), "\nClose\n"); }, 1));
  ASSERT_THAT(Texts(), testing::Not(HasSubstr("Last Banner")));
  // A finger would take two frames more.
  Control("Close").Get<Pressable>().Click();
  Wait(1.1f);
  EXPECT_EQ(SceneName(), "MainMenu");
  EXPECT_EQ(Mediation().interstitial_interval, 30);
}

TEST_F(DeveloperMenuTest, WithoutAManagerEveryControlIsHarmless) {
  WriteContent("services/resources/ServiceSettings.yaml", "mediation: {manager_ids: []}");
  ExpectError("There is no such manager id");
  OpenWindow();
  ASSERT_FALSE(AdsManager::current());
  Preferences::SetInt("coins_count", 5);
  // Close comes last because it leaves the window. Clear data comes after Unlock progress, so the
  // unlocked state checked below has to outlive the clearing, while coins_count must not.
  for (const char* caption : {"Rate app", "Unlock progress", "Clear data", "Enable Music", "Debug Ads", "Interstitial",
                              "Rewarded", "Small Banner", "Ad Left", "Ad Bot|Top", "Close"}) {
    Tap(Control(caption));
  }
  EXPECT_TRUE(WaitForScene("MainMenu", 0.1f));
  EXPECT_EQ(Mediation().interstitial_interval, 30);
  EXPECT_TRUE(MirelSettings::isUnlockedProgress());
  EXPECT_TRUE(AudioController::GetGroup(StreamGroup::MUSIC).IsMuted());
  EXPECT_FALSE(Preferences::Has("coins_count"));
}

TEST_F(DeveloperMenuTest, TestPushSchedulesANotificationAndQuits) {
  OpenWindow();
  Tap(Control("Test Push"));
  // Looks at the latest call only, since the main menu may have scheduled a notification of its
  // own before.
  EXPECT_THAT(Calls("notifications", "initNotification").back(), HasSubstr("Test message"));
  EXPECT_TRUE(Runtime::Current().QuitRequested());
}

TEST_F(DeveloperMenuTest, TheOverlayOutlastsTheWindowAndShowsErrorsAndSetsTheTimeScale) {
  OpenWindow();
  Tap(Control("Test Helper"));
  Tap(Control("Close"));
  Wait(2.5f);
  EXPECT_THAT(Texts(), HasSubstr("Scene: <b>MainMenu</b>"));
  EXPECT_THAT(Texts(), HasSubstr(" FPS: 60"));

  const Vec2 slider = Screen::Middle(World::Get("Controls/Scale"));
  // Both drags go far to the side and must land on the ends of the range, 3 and 0. The second
  // leaves the time scale at 0 for the rest of the test.
  for (const auto& [x, scale] : {std::pair(1000.f, 3.f), std::pair(0.f, 0.f)}) {
    Drag(slider, {x, slider.y});
    EXPECT_EQ(Frame::TimeScale(), scale);
  }
  // The tap at the new place can only hide the controls if the drag has carried the button there.
  Drag(Screen::Middle(Control("Hide")), {600, 200});
  Tap({600, 200});
  EXPECT_FALSE(Shows("Controls/Scale"));

  ExpectError("it broke");
  Log::Warning("never mind");
  // The first line becomes the heading, the empty one is dropped, the next three are listed and
  // "four" is cut off. The warning before it must not raise the count above 1.
  Log::Error("it broke\none\n\ntwo\nthree\nfour");
  Step();
  Tap(Control("ERRORS: 1"));
  EXPECT_THAT(Texts(), HasSubstr("-- it broke\n > one\n > two\n > three\n\n"));
  // The open log lies over this button, so the press must close the log and load no level.
  Tap("TwoPlus");
  Step();
  EXPECT_FALSE(SceneLoader::IsLoadingLevel()) << "the log takes the press";
  EXPECT_THAT(Texts(), testing::Not(HasSubstr("it broke")));
}

}  // namespace
