/*
 * Drives the main menu as a player would: choosing an age, listening to the greetings, ringing the
 * bell, changing settings and answering the quit question. Every test starts from the loaded menu.
 * Controls in panels are found by name among those that can be touched at that moment, and a
 * second passes after each tap so that the next panel can open.
 */
#include "engine/system/preferences.h"
#include "engine/ui/label.h"
#include "tests/robots/journey.h"
#include "tests/robots/sight.h"
#include "tests/support/game_test.h"

namespace {

using testing::AllOf;
using testing::Contains;
using testing::Ge;
using testing::IsEmpty;
using testing::Le;
using testing::Not;

constexpr char kBell[] = "vubor nyjnux predmetov";

class MenuTest : public GameTest {
 protected:
  void SetUp() override {
    Start();
    ASSERT_TRUE(WaitForScene("MainMenu"));
  }

  void TapAndWait(std::string_view name) {
    const Handle<Object> control = Sight::FirstTouchable([&](const Object& each) { return each.Name() == name; });
    // A failure here leaves only this helper, not the test that called it.
    ASSERT_TRUE(control) << name;
    Tap(*control);
    Wait(1);
  }

  std::vector<Happening> TakeGreetings() {
    // Empties the whole event list, so other sounds since the last call are lost as well.
    std::vector<Happening> greetings = TakeEvents();
    std::erase_if(greetings, [](const Happening& each) {
      return each.kind != Happening::Kind::Sound || (each.text != "zb-1" && each.text != "zb-2" && each.text != "zb-3");
    });
    return greetings;
  }

  // Serves as a probe for the language, as its text changes with it.
  static std::string Caption() { return World::Get("Ages/TwoPlus/body/caption").Get<Label>().Text(); }
};

TEST_F(MenuTest, TheFirstAgeTappedIsStoredAndLeadsToTheMap) {
  Tap("Ages/FivePlus");
  // Comes after a choice has been made and must not replace it; the stored 1 belongs to FivePlus,
  // and TwoPlus stores 0 below.
  Tap("Ages/TwoPlus");
  ASSERT_TRUE(WaitForScene("LevelSelection"));
  EXPECT_EQ(Preferences::GetInt("age_rating", -1), 1);

  TapAndWait("BackButton");
  ASSERT_TRUE(Journey::ChooseAge(*this, Age::AGE_TWO_PLUS));
  EXPECT_EQ(Preferences::GetInt("age_rating", -1), 0);
}

TEST_F(MenuTest, TheChefGreetsNowAndThenUntilTheMenuIsLeft) {
  Wait(110);
  const std::vector<Happening> greetings = TakeGreetings();
  // Greetings come at most 26 seconds apart, so four need no more than 104 of the 110 seconds.
  // Without this check an empty list would pass the loop.
  ASSERT_GE(greetings.size(), 4u);
  Happening previous;
  for (const Happening& greeting : greetings) {
    EXPECT_THAT(greeting.time - previous.time, AllOf(Ge(15), Le(26)));
    EXPECT_NE(greeting.text, previous.text);
    previous = greeting;
  }

  TapAndWait("JukeboxButton");
  ASSERT_TRUE(WaitForScene("Jukebox"));
  TakeEvents();
  // Longer than the longest pause of 26 seconds, so a chef still at work would be heard.
  Wait(30);
  EXPECT_THAT(TakeGreetings(), IsEmpty());
}

TEST_F(MenuTest, TheBellRingsUnlessAPanelCoversIt) {
  Tap("Stand/Tab");
  EXPECT_EQ(World::Get("Stand/Tab").Get<Animator>().State(), "tap");
  EXPECT_THAT(Sounds(), Contains(kBell));

  TapAndWait("SettingsButton");
  TakeEvents();
  // Aims at the same spot again, where the open panel now has to take the touch.
  Tap("Stand/Tab");
  EXPECT_THAT(Sounds(), Not(Contains(kBell)));
}

TEST_F(MenuTest, TheSettingsChangeSoundAndLanguageForGood) {
  const std::string english = Caption();
  // The order matters, as each tap opens or reveals what the next one needs.
  for (const char* control : {"SettingsButton", "Sounds", "LanguageButton", "Russian", "Close"}) TapAndWait(control);
  const std::string russian = Caption();
  EXPECT_NE(russian, english);

  // Language and muting must survive the end of the process, so they have to be stored by now.
  KillAndRestart();
  ASSERT_TRUE(WaitForScene("MainMenu"));
  EXPECT_EQ(Caption(), russian);
  TapAndWait("SettingsButton");
  EXPECT_TRUE(Sight::FirstShown(Sight::Named("Muted")));
}

TEST_F(MenuTest, TheBackKeyAsksBeforeQuitting) {
  PressKey(Key::Escape);
  Wait(1);
  TapAndWait("Cancel");
  EXPECT_FALSE(Runtime::Current().QuitRequested());

  PressKey(Key::Escape);
  Wait(1);
  TapAndWait("Accept");
  EXPECT_TRUE(Runtime::Current().QuitRequested());
}

}  // namespace
