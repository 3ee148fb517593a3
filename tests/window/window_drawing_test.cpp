// The renderer in a real window, at 1280x720, on whatever the display's driver does with the window's back buffer:
// after every frame the window must show what the same frame painted afresh shows. It needs a display, so ctest leaves
// it out.

#include <chrono>
#include <thread>

#include "engine/draw/camera.h"
#include "engine/draw/renderer.h"
#include "engine/draw/sprite.h"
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

class WindowDrawingTest : public EngineTest {
 protected:
  WindowDrawingTest() { options.screenSize = {1280, 720}; }

  void SetUp() override { LoadScene(kScene); }

  // Runs the frames, each after its change. The frame is then painted afresh in the window, which must look the same,
  // pixel for pixel, and like a shot.
  void Play(const std::string& run, int frames, const std::function<void()>& change) {
    for (int frame = 0; frame < frames; ++frame) {
      change();
      Step();
      renderer.DrawFrame();
      const platform::Image shown = Settled();
      renderer.ShowAgain();
      renderer.DrawFrame();
      const platform::Image fresh = Settled();
      EXPECT_EQ(PixelsApart(shown, fresh), 0u) << run << ", frame " << frame;
      const platform::Image shot = renderer.Shot();
      EXPECT_LT(static_cast<double>(PixelsApart(fresh, shot)),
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
};

void MoveCamera(Vec2 by) {
  Object& camera = Camera::Main().Self();
  camera.SetPosition(camera.Position() + by);
}

TEST_F(WindowDrawingTest, AStillSceneShowsAsDrawnAfresh) {
  Play("still", 4, [] {});
  Play("a sprite moves once", 1, [] { World::Get("right").SetPosition({3, 1}); });
  Play("still again", 3, [] {});
}

TEST_F(WindowDrawingTest, APanningSceneShowsAsDrawnAfresh) {
  Play("pans", 12, [] { MoveCamera({0.137f, -0.061f}); });
  Play("stops", 2, [] {});
}

TEST_F(WindowDrawingTest, ASceneWithAKeptLayerShowsAsDrawnAfresh) {
  Object& cover = World::Get("cover");
  Play("the cover creeps", 16, [&] { cover.SetPosition(cover.Position() + Vec2(0.05f, 0)); });
  Play("the layer changes", 1, [] { World::Get("left").SetPosition({-4, 1}); });
  Play("the cover creeps on", 3, [&] { cover.SetPosition(cover.Position() + Vec2(0.05f, 0)); });
}

}  // namespace
