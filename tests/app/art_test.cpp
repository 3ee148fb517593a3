// The copies of the game's pictures that the build draws for small windows.

#include "engine/content/catalog.h"
#include "platform/png_reader.h"
#include "tests/support/game_test.h"

namespace {

using ArtTest = GameTest;

// What a 1280x720 window shows of a unit under a camera of size 5, and the share of a picture's size above which a
// copy would save next to nothing.
constexpr float kSmallWindowDensity = 72;
constexpr float kMostSmallShare = 0.9f;
constexpr int kLeastPixelsToShrink = 100 * 100;

float Density(glm::ivec2 pixels, const Picture& picture) {
  return static_cast<float>(pixels.x) / picture.Bounds().Size().x;
}

TEST_F(ArtTest, APictureFinerThanASmallWindowHasACopyForItThatIsNoCoarserThanTheWindow) {
  Start();
  int copies = 0;
  for (const auto& art : Catalog::Current().Art()) {
    const Picture& picture = art->description;
    const glm::ivec2 size = picture.PixelSize();
    if (size.x * size.y < kLeastPixelsToShrink) continue;
    const std::filesystem::path small = std::filesystem::path(picture.File()).replace_extension(".small.png");
    if (Density(size, picture) * kMostSmallShare < kSmallWindowDensity * 0.99f) {
      EXPECT_FALSE(std::filesystem::exists(small)) << small;
      continue;
    }
    ASSERT_TRUE(std::filesystem::exists(small)) << "no small copy of " << picture.File();
    EXPECT_GE(Density(platform::PngReader(small).Size(), picture), kSmallWindowDensity * 0.99f) << small;
    ++copies;
  }
  EXPECT_GT(copies, 0);
}

}  // namespace
