#include "tests/robots/sight.h"
#include "tests/support/game_test.h"

namespace {

using Dolphins = GameTest;

TEST_F(Dolphins, TakeTurnsToCrossTheSeaAndGoBackToTheirPlaces) {
  OpenScene("[{name: Main Camera, depth: -10, Camera: {}}, {name: Dolphins, template: beach/dolphins}]");
  const auto inSight = [] {
    std::vector<Handle<Object>> dolphins = World::Get("Dolphins").Children();
    std::erase_if(dolphins, [](Handle<Object> each) { return std::abs(each->Position().x) > 5; });
    return dolphins;
  };
  Handle<Object> previous;
  for (int swim = 0; swim < 4; ++swim) {
    ASSERT_TRUE(WaitUntil([&] { return inSight().size() == 1; }, 20));
    const Handle<Object> dolphin = inSight().front();
    EXPECT_NE(dolphin, previous);
    EXPECT_LT(dolphin->Position().x * dolphin->Scale().x, 0) << "it swims head first";
    EXPECT_TRUE(WaitUntil([&] { return Sight::IsShown(dolphin->Child("body")); }, 1));
    ASSERT_TRUE(WaitUntil([&] { return inSight().empty(); }, 10));
    previous = dolphin;
  }
}

}  // namespace
