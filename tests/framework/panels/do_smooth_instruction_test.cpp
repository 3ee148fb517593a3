/*
 * Plays DoSmoothInstruction through an owner and checks which end values it reaches, whether it
 * completes, and which clock it follows.
 */
#include "framework/core/animation/do_smooth_instruction.h"

#include "tests/support/engine_test.h"

namespace {

using Mirel::DoSmoothInstruction;
using DoSmoothInstructionTest = EngineTest;

TEST_F(DoSmoothInstructionTest, LoopsCountEveryRun) {
  struct Case {
    int loops;
    bool yoyo;
    float seconds;
    std::vector<float> endsReached;
    bool completes;
  };
  // Zero loops still means one run. The endless one reaches an end at 0.5, 1.0, 1.5 and 2.0
  // seconds, four within the wait of 2.25, and a length of zero still reports each run.
  const Case cases[] = {{0, false, 0.5f, {1}, true},
                        {3, true, 0.5f, {1, 0, 1}, true},
                        {3, false, 0.5f, {1, 1, 1}, true},
                        {kForever, true, 0.5f, {1, 0, 1, 0}, false},
                        {2, false, 0, {1, 1}, true}};
  Step();
  for (const Case& each : cases) {
    std::vector<float> ends;
    bool completed = false;
    DoSmoothInstruction move(0.f, 1.f, each.seconds, [&](float value) {
      if (value == 0 || value == 1) ends.push_back(value);
    });
    // Declared last and so destroyed first, while the values that the run writes to still exist.
    Owner owner;
    owner.Run(move.SetLoop(each.loops, each.yoyo).OnComplete([&] { completed = true; }).Play());
    Wait(2.25f);
    EXPECT_EQ(ends, each.endsReached) << each.loops;
    EXPECT_EQ(completed, each.completes) << each.loops;
  }
}

TEST_F(DoSmoothInstructionTest, OnlyAnUnscaledOneMovesWhileGameTimeStands) {
  Frame::SetTimeScale(0);
  Step();
  Owner owner;
  Vec2 scaled{};
  Vec2 unscaled{};
  owner.Run(DoSmoothInstruction(Vec2(0), Vec2(3, 4), 1, [&](Vec2 at) { scaled = at; }).Play());
  owner.Run(DoSmoothInstruction(Vec2(0), Vec2(3, 4), 1, [&](Vec2 at) { unscaled = at; }).SetUnscaleTime(true).Play());
  Wait(0.5f);
  EXPECT_EQ(scaled, Vec2(0));
  // Half of one second gives half the way, (1.5, 2); the tolerance is there because a frame need
  // not fall exactly on it.
  EXPECT_LT(glm::distance(unscaled, Vec2(1.5f, 2)), 0.1f);
}

}  // namespace
