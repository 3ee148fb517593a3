#include "engine/draw/renderer.h"

#include "engine/content/content.h"
#include "engine/draw/display.h"
#include "tests/support/engine_test.h"

namespace {

constexpr platform::Rgba kRed{255, 0, 0, 255};
constexpr platform::Rgba kGreen{0, 255, 0, 255};
constexpr platform::Rgba kBlue{0, 0, 255, 255};

// The screen is 100 pixels square, and a world unit 10 of them.
class RendererTest : public EngineTest {
 protected:
  RendererTest() { options.screenSize = {100, 100}; }

  void SetUp() override { LoadScene("- {name: camera, depth: -10, Camera: {background: '#0000ff'}}"); }

  static Sprite& Show(PictureRef picture) {
    Sprite& sprite = World::Create("sprite").Add<Sprite>();
    sprite.Show(std::move(picture));
    return sprite;
  }

  std::unique_ptr<Renderer> renderer = Renderer::Offscreen();
};

TEST_F(RendererTest, DrawsAFilesPictureUprightMirroredAndFaded) {
  Sprite& sprite = Show(Resources::LoadPicture("Pictures/corner"));
  sprite.Self().SetPosition({0, 2});
  platform::Image shot = renderer->Shot();
  EXPECT_EQ(shot.At(40, 20), kRed);
  EXPECT_EQ(shot.At(60, 20), kGreen);
  EXPECT_EQ(shot.At(40, 40), kGreen);
  EXPECT_EQ(shot.At(40, 60), kBlue);

  sprite.Self().SetScale({-1, 1});
  sprite.SetAlpha(0.2f);
  EXPECT_EQ(renderer->Shot().At(60, 20), (platform::Rgba{51, 0, 204, 255}));
}

TEST_F(RendererTest, ShowsWhatCodeWritesIntoAPicture) {
  const auto picture = std::make_shared<Picture>("paint", Rect{{-5, -5}, {5, 5}}, Bitmap(100, 100));
  Show(picture);
  EXPECT_EQ(renderer->Shot().At(10, 99), kBlue);
  picture->EditPixels().At(10, 0) = {255, 0, 0, 255};
  EXPECT_EQ(renderer->Shot().At(10, 99), kRed);
}

TEST_F(RendererTest, LoadsTexturesBeforeTheyShowAndFreesThemWithTheirPictures) {
  Object& hidden = Show(Resources::LoadPicture("Pictures/corner"));
  hidden.SetOn(false);
  renderer->DrawFrame();
  EXPECT_EQ(renderer->TextureCount(), 1u);
  World::LoadNow("Test");
  renderer->DrawFrame();
  EXPECT_EQ(renderer->TextureCount(), 0u);
}

TEST_F(RendererTest, OnlyASmallScreenUsesAPicturesSmallCopy) {
  const TemporaryFolder folder;
  platform::SavePng(platform::Image({4, 4}, kRed), folder.Path() / "wall.png");
  platform::SavePng(platform::Image({3, 3}, kGreen), folder.Path() / "wall.small.png");
  Show(std::make_shared<Picture>("wall", Rect{{-9, -9}, {9, 9}}, 0, glm::ivec2(4), folder.Path() / "wall.png"));
  EXPECT_EQ(renderer->Shot().At(50, 50), kGreen);
  Display::Resize({100, 1080});
  EXPECT_EQ(renderer->Shot().At(50, 50), kRed);
}

// A picture written by code: a red disc in the middle of `around`, a black of that alpha.
PictureRef Disc(std::uint8_t around) {
  Bitmap bitmap(64, 64);
  for (int y = 0; y < 64; ++y) {
    for (int x = 0; x < 64; ++x) {
      const bool inside = glm::distance(Vec2(x, y), Vec2(31.5f)) < 12;
      bitmap.At(x, y) = inside ? Bitmap::Pixel{255, 0, 0, 255} : Bitmap::Pixel{0, 0, 0, around};
    }
  }
  return std::make_shared<Picture>("disc", Rect{{-3.2f, -3.2f}, {3.2f, 3.2f}}, std::move(bitmap));
}

int LargestDifference(const platform::Image& a, const platform::Image& b) {
  int largest = 0;
  for (std::size_t i = 0; i < a.pixels.size(); ++i) {
    const platform::Rgba x = a.pixels[i];
    const platform::Rgba y = b.pixels.at(i);
    largest = std::max({largest, std::abs(x.r - y.r), std::abs(x.g - y.g), std::abs(x.b - y.b)});
  }
  return largest;
}

TEST_F(RendererTest, APictureIsFilledOnlyWhereItShowsAndLooksTheSame) {
  Sprite& sprite = Show(Disc(0));
  sprite.Self().SetTurn(30);
  sprite.Self().SetScale({1.3f, -0.7f});
  const platform::Image trimmed = renderer->Shot();
  const double trimmedFill = renderer->Overdraw();
  // Its twin is faintly dark around the disc, and so has no border to leave out.
  sprite.Show(Disc(1));
  const platform::Image whole = renderer->Shot();
  EXPECT_LE(LargestDifference(trimmed, whole), 1);
  EXPECT_EQ(trimmed.At(50, 50), kRed);
  EXPECT_LT(trimmedFill - 1, 0.5 * (renderer->Overdraw() - 1));
}

TEST_F(RendererTest, WhatAnOpaquePictureCoversIsNotFilled) {
  const TemporaryFolder folder;
  platform::SavePng(platform::Image({4, 4}, kGreen), folder.Path() / "wall.png");
  Show(Resources::LoadPicture("Pictures/corner"));
  Sprite& wall =
      Show(std::make_shared<Picture>("wall", Rect{{-6, -6}, {6, 6}}, 0, glm::ivec2(4), folder.Path() / "wall.png"));
  wall.Self().SetDepth(-1);
  EXPECT_EQ(renderer->Shot().At(40, 40), kGreen);
  EXPECT_NEAR(renderer->Overdraw(), 1, 1e-6);
  wall.SetAlpha(0.5f);
  EXPECT_GT(renderer->Overdraw(), 2);
}

// What the window shows after each change must be what a frame drawn afresh shows, though only the change is painted.
TEST_F(RendererTest, AFrameIsPaintedOnlyWhereItChangedAndNotAtAllWhenNothingDid) {
  Sprite& left = Show(Resources::LoadPicture("Pictures/corner"));
  left.Self().SetPosition({-3, 0});
  Bitmap blue(20, 20);
  std::ranges::fill(blue.pixels, Bitmap::Pixel{0, 0, 255, 255});
  const auto paint = std::make_shared<Picture>("paint", Rect{{-1, -1}, {1, 1}}, std::move(blue));
  Sprite& right = Show(paint);
  right.Self().SetPosition({3, 2});
  renderer->DrawFrame();
  EXPECT_TRUE(renderer->LastFrame().painted);

  const std::vector<std::pair<std::string, std::function<void()>>> changes{
      {"move", [&] { right.Self().SetPosition({3.5f, 1}); }},
      {"fade", [&] { left.SetAlpha(0.4f); }},
      {"pixels", [&] { paint->EditPixels().At(3, 3) = {0, 255, 0, 255}; }},
      {"order", [&] { right.Self().SetDepth(1); }},
      {"hide", [&] { left.Self().SetOn(false); }},
      {"background", [&] { Camera::Main().SetBackground(kWhite); }},
  };
  for (const auto& [change, make] : changes) {
    renderer->DrawFrame();
    EXPECT_FALSE(renderer->LastFrame().painted) << "before " << change;
    EXPECT_EQ(renderer->LastFrame().filled, 0) << change;
    make();
    renderer->DrawFrame();
    EXPECT_TRUE(renderer->LastFrame().painted) << change;
    EXPECT_EQ(renderer->Shown().pixels, renderer->Shot().pixels) << change;
    if (change != "background") {
      EXPECT_LT(renderer->LastFrame().filled, 0.5) << change;
    }
  }
}

TEST_F(RendererTest, AnUnreadablePictureIsReportedOnceAndLeftOut) {
  Show(std::make_shared<Picture>("lost", Rect{{-5, -5}, {5, 5}}, 0, glm::ivec2(10), "/nowhere/lost.png"));
  ExpectError("lost.png");
  renderer->DrawFrame();
  EXPECT_EQ(renderer->Shot().At(50, 50), kBlue);
  EXPECT_EQ(LogLines().size(), 1u);
}

}  // namespace
