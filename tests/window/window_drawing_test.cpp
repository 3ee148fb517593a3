// The renderer in a real window, at 1280x720, on whatever the display's driver does with the window's back buffer:
// after every frame the window must show what the same frame painted afresh shows. Each way of drawing runs there: over
// the back buffer as the driver says it is, into a texture that is copied over it whole, and, where the driver's
// buffer holds the last frame, over it as though it were older. It needs a display, so ctest leaves it out.

#include <chrono>
#include <optional>
#include <random>
#include <thread>

#include "engine/draw/camera.h"
#include "engine/draw/renderer.h"
#include "engine/draw/sprite.h"
#include "platform/window_buffers.h"
#include "tests/support/engine_test.h"
#include "tests/window/x_screen.h"

namespace {

const std::string kTitle = "Drawing in a window";

// A world unit is 72 pixels.
constexpr std::string_view kScene = R"(
- name: camera
  depth: -10
  Camera: {background: '#3060a0'}
  children: [{name: carried, at: [5.13, -2.71], scale: 0.6, Sprite: {picture: resources/Pictures/corner}}]
- {name: left, at: [-4, 0], scale: 2, Sprite: {picture: resources/Pictures/corner}}
- {name: right, at: [3.4, 1.2], scale: [1.6, 2.3], turn: 20, Sprite: {picture: resources/Pictures/corner}}
- {name: cover, depth: -1, at: [-1, -2], scale: 0.5, Sprite: {picture: resources/Pictures/corner}}
- name: Hud
  Canvas: {space: Camera, reference: [1280, 720]}
  children: [{name: badge, at: [-500, 280], UiRect: {size: 120}, Image: {picture: resources/Pictures/corner}}]
)";

// A window is filled from the bottom row up and a texture from the top down, which can round a filtered texel the other
// way, and fill another pixel on the slanted edge of a turned picture.
constexpr double kMostEdgePixels = 1e-3;

// The pixels more than one level of a channel apart.
std::size_t PixelsApart(const platform::Image& shown, const platform::Image& fresh) {
  if (shown.size != fresh.size) return fresh.pixels.size();
  const auto near = [](std::uint8_t a, std::uint8_t b) { return std::abs(a - b) <= 1; };
  std::size_t apart = 0;
  for (std::size_t i = 0; i < fresh.pixels.size(); ++i) {
    const platform::Rgba a = shown.pixels[i];
    const platform::Rgba b = fresh.pixels[i];
    apart += near(a.r, b.r) && near(a.g, b.g) && near(a.b, b.b) ? 0 : 1;
  }
  return apart;
}

// The window's own back buffers, said to be of another age. That is safe where what they hold is no older than said:
// the frame then paints more than it needs.
class SaidAge final : public platform::WindowBuffers {
 public:
  explicit SaidAge(int age) : _age(age) {}

  platform::BackBuffer Begin(SDL_Renderer* renderer, glm::ivec2 size) override {
    const platform::BackBuffer own = _own.Begin(renderer, size);
    _safe = _safe && (_age == 0 || (own.Known() && own.Age() <= _age));
    return {.age = _age};
  }
  void DrawIntoBack(SDL_Renderer* renderer) override { _own.DrawIntoBack(renderer); }
  void Show(SDL_Renderer* renderer) override { _own.Show(renderer); }
  bool DrawIntoShown(SDL_Renderer* renderer) override { return _own.DrawIntoShown(renderer); }
  bool IsUpsideDown() const override { return _own.IsUpsideDown(); }

  // Whether every frame so far began over a back buffer no older than said.
  bool Safe() const { return _safe; }

 private:
  platform::DriverBuffers _own;
  int _age;
  bool _safe = true;
};

struct Way {
  std::string name;
  // The age the back buffer is said to be; none for what the driver says, 0 for a texture copied over it whole.
  std::optional<int> saidAge;
};

// Pixels of noise, one texel to a pixel: whatever of it is copied from the wrong place shows.
PictureRef Detail() {
  constexpr int kSide = 144;
  Bitmap bitmap(kSide, kSide);
  std::mt19937 random(7);
  std::uniform_int_distribution<int> level(0, 255);
  for (Bitmap::Pixel& pixel : bitmap.pixels) {
    pixel = {static_cast<std::uint8_t>(level(random)), static_cast<std::uint8_t>(level(random)),
             static_cast<std::uint8_t>(level(random)), 255};
  }
  return std::make_shared<Picture>("detail", Rect{{-1, -1}, {1, 1}}, std::move(bitmap));
}

void PrintTo(const Way& way, std::ostream* out) { *out << way.name; }

class WindowDrawingTest : public EngineTest, public testing::WithParamInterface<Way> {
 protected:
  WindowDrawingTest() { options.screenSize = {1280, 720}; }

  void SetUp() override {
    LoadScene(kScene);
    Object& detail = World::Create("detail");
    detail.Add<Sprite>().Show(Detail());
    detail.SetPosition({-1, -2});
    detail.SetDepth(1);
    if (const std::optional<int> age = GetParam().saidAge) {
      auto said = std::make_unique<SaidAge>(*age);
      _said = said.get();
      renderer.ShowThrough(std::move(said));
      for (int frame = 0; frame < 2; ++frame) renderer.DrawFrame();
      if (!_said->Safe()) GTEST_SKIP() << "The driver's back buffer may be older than " << *age;
    }
  }

  void TearDown() override {
    if (_said && !IsSkipped()) {
      EXPECT_TRUE(_said->Safe()) << "The driver's back buffer was older than said";
    }
  }

  // Runs the frames, each after its change. The frame must look like a shot, and the same, pixel for pixel, as when it
  // is then painted afresh in the window. A frame painted afresh would be one that a back buffer said to be older has
  // missed, and so have the next frames painted whole: there only the last frame of the run is painted afresh.
  void Play(const std::string& run, int frames, const std::function<void()>& change) {
    const bool saidOlder = GetParam().saidAge > 1;
    for (int frame = 0; frame < frames; ++frame) {
      change();
      Step();
      renderer.DrawFrame();
      const platform::Image shown = Settled();
      if (!saidOlder || frame == frames - 1) {
        renderer.ShowAgain();
        renderer.DrawFrame();
        EXPECT_EQ(PixelsApart(shown, Settled()), 0u) << run << ", frame " << frame;
      }
      const platform::Image shot = renderer.Shot();
      EXPECT_LT(static_cast<double>(PixelsApart(shown, shot)),
                kMostEdgePixels * static_cast<double>(shot.pixels.size()))
          << run << ", frame " << frame;
    }
  }

  // What the window shows once the server has taken all that was sent.
  platform::Image Settled() {
    // Reading the window's events sends the server what waits.
    while (window.Poll()) {
    }
    platform::Image last = ShownInWindow(kTitle);
    for (int tries = 0; tries < 20; ++tries) {
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
      platform::Image now = ShownInWindow(kTitle);
      if (now.pixels == last.pixels) break;
      last = std::move(now);
    }
    return last;
  }

  platform::Window window{{.title = kTitle, .size = {1280, 720}}};
  Renderer renderer{window};

 private:
  SaidAge* _said = nullptr;
};

void MoveCamera(Vec2 by) {
  Object& camera = Camera::Main().Self();
  camera.SetPosition(camera.Position() + by);
}

TEST_P(WindowDrawingTest, AStillSceneShowsAsDrawnAfresh) {
  Play("still", 4, [] {});
  Play("a sprite moves once", 1, [] { World::Get("right").SetPosition({3, 1}); });
  Play("still again", 3, [] {});
}

TEST_P(WindowDrawingTest, APanningSceneShowsAsDrawnAfresh) {
  Play("pans", 12, [] { MoveCamera({0.137f, -0.061f}); });
  Play("stops", 2, [] {});
}

// The cover creeps over the detail, which the layer holds, and so copies parts of it back.
TEST_P(WindowDrawingTest, ASceneWithAKeptLayerShowsAsDrawnAfresh) {
  Object& cover = World::Get("cover");
  Play("the cover creeps", 16, [&] { cover.SetPosition(cover.Position() + Vec2(0.05f, 0)); });
  Play("the layer changes", 1, [] { World::Get("left").SetPosition({-4, 1}); });
  Play("the cover creeps on", 3, [&] { cover.SetPosition(cover.Position() + Vec2(0.05f, 0)); });
}

// What stands in front of a large picture that moves is not in the layer, and must stay on the screen all the same.
TEST_P(WindowDrawingTest, WhatStandsInFrontOfALargePictureThatMovesStaysOnTheScreen) {
  Object& right = World::Get("right");
  Play("the large picture moves", 12, [&] { right.SetPosition(right.Position() + Vec2(-0.3f, 0)); });
}

INSTANTIATE_TEST_SUITE_P(Ways, WindowDrawingTest,
                         testing::Values(Way{"OverTheBackBufferAsTheDriverSays", std::nullopt},
                                         Way{"IntoATextureCopiedOverItWhole", 0},
                                         Way{"OverTheBackBufferSaidToBeThreeFramesOld", 3}),
                         [](const testing::TestParamInfo<Way>& way) { return way.param.name; });

}  // namespace
