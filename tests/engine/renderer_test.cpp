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

TEST_F(RendererTest, AnUnreadablePictureIsReportedOnceAndLeftOut) {
  Show(std::make_shared<Picture>("lost", Rect{{-5, -5}, {5, 5}}, 0, glm::ivec2(10), "/nowhere/lost.png"));
  ExpectError("lost.png");
  renderer->DrawFrame();
  EXPECT_EQ(renderer->Shot().At(50, 50), kBlue);
  EXPECT_EQ(LogLines().size(), 1u);
}

}  // namespace
