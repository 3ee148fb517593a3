/*
 * Checks the one countdown that the scenes of a game share. The HUD starts or continues it, while
 * the controller keeps the time left, turns the arrow and announces the end once.
 */
#include "tests/game/core/hud_test.h"

namespace {

using TimerTest = HudTest;

TEST_F(TimerTest, CountsGameTimeAndEndsOnce) {
  GameHud& hud = OpenGame("CafeFind");
  int ends = 0;
  Timer().TimeIsOverEvent.Add(hud, [&] { ++ends; });
  hud.StartTimer(4);
  Wait(1);
  // The arrow shows the share of time left: 3 of 4 seconds is 0.75.
  EXPECT_NEAR(Timer().TimeToArrowAngle(), 0.75f, 0.01f);
  EXPECT_EQ(World::Get("TimeController/Timer").LocalPosition(), Vec2(0, -10));
  Frame::SetTimeScale(0);
  Wait(5);
  Frame::SetTimeScale(1);
  // Still three seconds to go, because the five waited at time scale zero did not count.
  EXPECT_NEAR(TimeUntil([&] { return ends > 0; }), 3, 0.05f);
  Wait(1);
  EXPECT_EQ(ends, 1);
  EXPECT_EQ(Timer().TimeToArrowAngle(), 0);
  EXPECT_EQ(Timer().LeftTime(), 0);

  Timer().StartCount(10);
  Timer().StopCount();
  // A stopped count that is set to zero must not announce a second end.
  Timer().SetLeftTime(0);
  Wait(1);
  EXPECT_EQ(ends, 1);
}

TEST_F(TimerTest, OneCountRunsAcrossScenes) {
  OpenGame("CafeSorter").StartTimer(8);
  Wait(3);
  Handle<GameHud> kitchen = OpenGame("CafeCooking", {.continueTimer = true});
  const float left = Timer().LeftTime();
  Wait(1);
  // In a scene opened with continueTimer the count stands still until ContinueTimer is called.
  EXPECT_EQ(Timer().LeftTime(), left);
  // The share still refers to the 8 seconds of the first scene, so about 5 left gives roughly
  // 0.625.
  EXPECT_NEAR(Timer().TimeToArrowAngle(), left / 8, 0.001f);
  kitchen->ContinueTimer();
  EXPECT_NEAR(TimeUntil([&] { return kitchen->IsTimeOver(); }), left, 0.05f);

  GameHud& counter = OpenGame("CafeSorter", {.continueTimer = true});
  EXPECT_EQ(Timer().TimeToArrowAngle(), 0);
  counter.ContinueTimer();
  EXPECT_TRUE(counter.IsTimeOver());
}

TEST_F(TimerTest, AnOldSlideDoesNotMoveTheNextScenesTimer) {
  OpenGame("CafeSorter");
  Timer().HideTimer({343, 115}, 5);
  OpenGame("CafeCooking", {.timerHidden = {-360, 115}});
  Wait(5);
  EXPECT_EQ(World::Get("TimeController/Timer").LocalPosition(), Vec2(-360, 115));
}

}  // namespace
