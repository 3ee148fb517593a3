/*
 * Watches the dolphins of the beach scenes from outside, by position alone. The first test follows
 * four crossings through the visible strip, and the second looks for jumps in position during
 * whole games, to prove that a dolphin is moved back only from rest.
 */
#include <array>

#include "game/beach/dolphins_controller.h"
#include "tests/robots/sight.h"
#include "tests/support/game_test.h"

namespace {

using Dolphins = GameTest;

TEST_F(Dolphins, TakeTurnsToCrossTheSeaAndGoBackToTheirPlaces) {
  OpenScene("[{name: Main Camera, depth: -10, Camera: {}}, {name: Dolphins, template: beach/dolphins}]");
  const auto inSight = [] {
    std::vector<Handle<Object>> dolphins = World::Get("Dolphins").Children();
    // Within 5 units of the middle counts as in sight.
    std::erase_if(dolphins, [](Handle<Object> each) { return std::abs(each->Position().x) > 5; });
    return dolphins;
  };
  Handle<Object> previous;
  for (int swim = 0; swim < 4; ++swim) {
    ASSERT_TRUE(WaitUntil([&] { return inSight().size() == 1; }, 20));
    const Handle<Object> dolphin = inSight().front();
    EXPECT_NE(dolphin, previous);
    // The dolphin has just entered and is still on the side it came from. At x = -4.9 with a scale
    // of 1 the product is negative, so it faces the middle.
    EXPECT_LT(dolphin->Position().x * dolphin->Scale().x, 0) << "it swims head first";
    EXPECT_TRUE(WaitUntil([&] { return Sight::IsShown(dolphin->Child("body")); }, 1));
    ASSERT_TRUE(WaitUntil([&] { return inSight().empty(); }, 10));
    previous = dolphin;
  }
}

// Within the time of a game. A scene may give them a longer way, but one put back in mid-sea would vanish.
TEST_F(Dolphins, NoneIsPutBackBeforeItsSwimIsOver) {
  // Nine runs give each scene three turns, each with a new seed.
  for (int run = 0; run < 9; ++run) {
    const char* scene = std::array{"BeachFeeding", "BeachSorter", "BeachFind"}[run % 3];
    ++options.seed;
    Start();
    Open(scene);
    const std::vector<Handle<Object>> dolphins = World::Find<DolphinsController>()->Self().Children();
    std::vector<float> before(dolphins.size()), last(dolphins.size());
    for (std::size_t i = 0; i < dolphins.size(); ++i) before[i] = last[i] = dolphins[i]->Position().x;
    int puttingsBack = 0;
    for (int frame = 0; frame < 55 * kFramesASecond; ++frame) {
      Step();
      for (std::size_t i = 0; i < dolphins.size(); ++i) {
        const float x = dolphins[i]->Position().x;
        // More than one unit in a single frame is no swimming but a putting back. The two
        // positions before it must then be equal, which means that the dolphin had already
        // stopped.
        if (std::abs(x - last[i]) > 1) {
          ++puttingsBack;
          EXPECT_EQ(last[i], before[i]) << scene << ": it was still swimming";
        }
        before[i] = last[i];
        last[i] = x;
      }
    }
    EXPECT_GE(puttingsBack, 2) << scene;
  }
}

}  // namespace
