/*
 * Feeds the pacer made-up times, so no real time passes, and checks the length that it gives each
 * frame.
 */
#include "app/frame_pacer.h"

#include <gtest/gtest.h>

namespace {

using namespace std::chrono_literals;

TEST(FramePacer, RunsSixtyFramesASecondOnAnyFastEnoughDisplay) {
  for (const int rate : {60, 75, 144, 1000}) {
    const auto refresh = 1'000'000'000ns / rate;
    FramePacer::Time now;
    FramePacer pacer(now);
    int frames = 0;
    for (; now < FramePacer::Time(10s); ++frames) {
      EXPECT_FLOAT_EQ(pacer.Advance(now), 1 / 60.f) << rate;
      const auto drawn = std::max(now, pacer.Due()).time_since_epoch() + 2ms;
      // The frame appears at the next refresh after it is drawn: at 144 Hz, one drawn at 18.7 ms
      // shows at 20.8 ms.
      now = FramePacer::Time((drawn / refresh + 1) * refresh);
    }
    EXPECT_NEAR(frames, 600, 2) << rate;
  }
}

TEST(FramePacer, AStallMakesOneLongFrameAndNoRush) {
  FramePacer pacer({});
  const FramePacer::Time late(500ms);
  EXPECT_FLOAT_EQ(pacer.Advance(late), 0.5f);
  // The stall is already paid for by the long frame.
  EXPECT_FLOAT_EQ(pacer.Advance(late + 1ms), 1 / 60.f);
  EXPECT_GT(pacer.Due(), late + 16ms);
}

}  // namespace
