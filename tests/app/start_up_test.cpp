/*
 * Starts the whole game and checks its way to the menu, its tolerance of damaged sounds and its
 * clock in the background. Platform, damaged files and expected errors are set before Start,
 * because they have to be in place when the game loads.
 */
#include "engine/ui/label.h"
#include "framework/localization/localization_manager.h"
#include "tests/support/game_test.h"

namespace {

using StartUpTest = GameTest;

TEST_F(StartUpTest, TheStartUpSceneFadesToTheMenuOnEveryPlatform) {
  for (const Platform platform : {Platform::Linux, Platform::Android, Platform::Ios}) {
    options.platform = platform;
    Start();
    EXPECT_EQ(SceneName(), "InitScene");
    EXPECT_TRUE(WaitForScene("MainMenu", 1));
    Wait(0.6f);
    EXPECT_FALSE(World::Get("FadeScreen").IsActive());
  }
}

TEST_F(StartUpTest, ASoundDamagedAfterInstallationCostsOnlyItself) {
  WriteContent("sound/resources/Sounds/NonLanguage/datel.ogg", "OggS, but cut short");
  WriteContent("sound/resources/Sounds/MultiLanguage/English/zb-57.ogg", "");
  ExpectError("datel.ogg:1:");
  ExpectError("zb-57.ogg:1:");
  Start();
  ASSERT_TRUE(WaitForScene("MainMenu", 1));
  EXPECT_EQ(World::Get("Ages/TwoPlus/body/caption").Get<Label>().Text(), "2 – 4 years");
  EXPECT_TRUE(Mirel::LocalizationManager::GetSound("zb-32"));
  EXPECT_TRUE(Mirel::LocalizationManager::GetSound("shagi trava"));
}

// Time spent in the background is not made up later: after one second there and one in front, the
// clock has moved by one second, not two.
TEST_F(StartUpTest, TheGameStandsStillInTheBackground) {
  Open("MainMenu");
  SetInBackground(true);
  const float left = Frame::Now();
  Wait(1);
  EXPECT_EQ(Frame::Now(), left);
  SetInBackground(false);
  Wait(1);
  EXPECT_NEAR(Frame::Now(), left + 1, 0.05f);
}

}  // namespace
