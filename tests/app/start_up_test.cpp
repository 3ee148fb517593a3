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
