#include "engine/draw/renderer.h"

#include <sys/stat.h>

#include <fstream>
#include <glm/trigonometric.hpp>
#include <thread>

#include "engine/content/content.h"
#include "engine/draw/display.h"
#include "engine/draw/sketch.h"
#include "engine/ui/ui_rect.h"
#include "platform/stand_in_buffers.h"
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

// A picture of the art whose file is a pipe: reading it waits until the test sends a red picture into it.
class PictureOnTheWay {
 public:
  explicit PictureOnTheWay(std::filesystem::path file) : _file(std::move(file)) {
    if (mkfifo(_file.c_str(), 0600) != 0) throw std::runtime_error("no pipe");
  }
  ~PictureOnTheWay() { Send(); }

  // Waits for the reader to open the pipe.
  void Send() {
    if (std::exchange(_sent, true)) return;
    const std::filesystem::path red = _file.parent_path() / "red.png";
    platform::SavePng(platform::Image({4, 4}, kRed), red);
    std::ofstream(_file, std::ios::binary) << std::ifstream(red, std::ios::binary).rdbuf();
  }

 private:
  std::filesystem::path _file;
  bool _sent = false;
};

class RendererBehindACoverTest : public RendererTest {
 protected:
  RendererBehindACoverTest() {
    std::ofstream(_art.Path() / "pictures.json")
        << R"([{"path": "resources/slow/first", "bounds": [-9, -9, 9, 9], "pixels": [4, 4], "border": 0},
               {"path": "resources/slow/second", "bounds": [-9, -9, 9, 9], "pixels": [4, 4], "border": 0}])";
    options.content.push_back({_files.Path(), _art.Path()});
  }

 private:
  TemporaryFolder _files;
  TemporaryFolder _art;
  bool _folder = std::filesystem::create_directories(_art.Path() / "resources/slow");

 protected:
  PictureOnTheWay first{_art.Path() / "resources/slow/first.png"};
  PictureOnTheWay second{_art.Path() / "resources/slow/second.png"};
};

TEST_F(RendererBehindACoverTest, APictureMayComeInALaterFrameAndAFrameWithoutACoverHasThemAll) {
  Display::SetCovered(true);
  Object& early = Show(Resources::LoadPicture("slow/first")).Self();
  renderer->DrawFrame();
  EXPECT_FALSE(Display::PicturesReady());
  EXPECT_EQ(renderer->Shown().At(50, 50), kBlue);
  first.Send();
  for (int frame = 0; frame < 1000 && !Display::PicturesReady(); ++frame) {
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
    renderer->DrawFrame();
  }
  EXPECT_EQ(renderer->Shown().At(50, 50), kRed);

  // The cover goes while a picture is still on its way: the next frame waits for it.
  early.SetOn(false);
  Show(Resources::LoadPicture("slow/second"));
  renderer->DrawFrame();
  EXPECT_FALSE(Display::PicturesReady());
  Display::SetCovered(false);
  const std::jthread sender([&] {
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    second.Send();
  });
  renderer->DrawFrame();
  EXPECT_TRUE(Display::PicturesReady());
  EXPECT_EQ(renderer->Shown().At(50, 50), kRed);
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

// A mask that grows shows more of what it holds, though nothing that it holds has moved.
TEST_F(RendererTest, AFrameInWhichOnlyAClipChangesIsPaintedAnew) {
  LoadScene(R"(
- {name: camera, depth: -10, Camera: {background: '#0000ff'}}
- name: Hud
  Canvas: {reference: [100, 100]}
  children:
    - name: window
      UiRect: {size: 30}
      Mask: {}
      children: [{name: wide, UiRect: {size: 80}, Image: {picture: resources/Pictures/corner}}]
)");
  Step();
  renderer->DrawFrame();
  World::Get("Hud/window").Get<UiRect>().SetSize({60, 60});
  Step();
  renderer->DrawFrame();
  EXPECT_TRUE(renderer->LastFrame().painted);
  EXPECT_EQ(renderer->Shown().pixels, renderer->Shot().pixels);
}

// The world, something the camera carries and the interface; a world unit is 10 pixels.
constexpr std::string_view kPanned = R"(
- name: camera
  depth: -10
  Camera: {background: '#0000ff'}
  children: [{name: carried, at: [2.13, -2.71], scale: 0.3, Sprite: {picture: resources/Pictures/corner}}]
- {name: left, at: [-3, 0], Sprite: {picture: resources/Pictures/corner}}
- {name: right, at: [3.4, 2.2], scale: [0.6, 1.3], turn: 20, Sprite: {picture: resources/Pictures/corner}}
- name: Hud
  Canvas: {space: Camera, reference: [100, 100]}
  children: [{name: badge, at: [-21.7, 30.4], UiRect: {size: 17.3}, Image: {picture: resources/Pictures/corner}}]
)";

void MoveCamera(Vec2 by, float size = 5) {
  Camera& camera = Camera::Main();
  camera.Self().SetPosition(camera.Self().Position() + by);
  camera.SetSize(size);
}

// While the camera pans at one size the last frame is moved and only the rest painted; the window shows what a frame
// drawn afresh shows. Less than a pixel of panning paints nothing, and a zoom or a stop paints everything.
TEST_F(RendererTest, APanningCameraMovesTheLastFrameAndPaintsOnlyTheRest) {
  LoadScene(kPanned);
  Step();
  renderer->DrawFrame();
  struct Case {
    std::string name;
    Vec2 move;
    float size;
    bool moved;
    bool painted;
  };
  const std::vector<Case> cases{
      {"starts", {0.37f, 0}, 5, false, true},    {"pans", {0.37f, 0}, 5, true, true},
      {"turns", {-0.52f, 0.29f}, 5, true, true}, {"creeps", {0.01f, 0}, 5, false, false},
      {"pans down", {0, -0.61f}, 5, true, true}, {"rests", {0, 0}, 5, false, true},
      {"zooms", {0.4f, 0}, 4.5f, false, true},   {"pans at the new size", {-0.3f, 0}, 4.5f, false, true},
      {"pans on", {-0.3f, 0}, 4.5f, true, true},
  };
  for (const Case& each : cases) {
    MoveCamera(each.move, each.size);
    Step();
    renderer->DrawFrame();
    EXPECT_EQ(renderer->LastFrame().moved, each.moved) << each.name;
    EXPECT_EQ(renderer->LastFrame().painted, each.painted) << each.name;
    EXPECT_EQ(renderer->Shown().pixels, renderer->Shot().pixels) << each.name;
    if (each.moved) {
      EXPECT_LT(renderer->LastFrame().filled, 0.5 * renderer->Overdraw()) << each.name;
    }
  }
}

std::size_t PixelsApart(const platform::Image& a, const platform::Image& b) {
  std::size_t apart = 0;
  for (std::size_t i = 0; i < a.pixels.size(); ++i) apart += a.pixels[i] != b.pixels.at(i) ? 1 : 0;
  return apart;
}

// The GPU cuts a triangle where it leaves the screen, at a point that does not move by whole pixels with the world, and
// so fills other pixels along its slanted edges.
TEST_F(RendererTest, WhatReachesPastTheScreenTurnedIsPaintedAnewWhileThePanMovesTheRest) {
  LoadScene(R"(
- {name: camera, depth: -10, Camera: {background: '#0000ff'}}
- {name: turned, at: [3.4, 1.2], scale: [1.6, 2.3], turn: 20, Sprite: {picture: resources/Pictures/corner}}
)");
  Display::Resize({1280, 720});
  for (int frame = 0; frame < 12; ++frame) {
    MoveCamera({0.137f, -0.061f});
    Step();
    renderer->DrawFrame();
    EXPECT_EQ(PixelsApart(renderer->Shown(), renderer->Shot()), 0u) << "frame " << frame;
  }
  EXPECT_TRUE(renderer->LastFrame().moved);
}

// Each frame of a run of changes, a pan, the layer, a zoom and an expose shows what a frame drawn afresh shows,
// whatever the window's back buffer holds when the frame begins: a driver that flips between buffers hands back an
// older one, and what it says may change from one frame to the next.
TEST_F(RendererTest, TheWindowShowsEachFrameAsDrawnAfreshWhateverItsBackBufferHolds) {
  using platform::BackBuffer;
  constexpr int kOldest = platform::kOldestAgePaintedOver;
  struct Case {
    std::string name;
    // What the driver says from each of these frames of the script on.
    std::vector<std::pair<std::size_t, BackBuffer>> says;
    // Whether the kept frame is ever moved: only where it holds the last one.
    bool moves;
  };
  // The script pans in frames 3 to 6, stops in 7, and creeps from 8 on.
  const std::vector<Case> cases{
      {"copies", {{0, {.copies = true}}}, true},
      {"age 1", {{0, {.age = 1}}}, true},
      {"age 2", {{0, {.age = 2}}}, false},
      {"age 3", {{0, {.age = 3}}}, false},
      {"the oldest age painted over", {{0, {.age = kOldest}}}, false},
      {"older still", {{0, {.age = kOldest + 1}}}, false},
      {"age unknown", {{0, {}}}, true},
      {"age 1, then 2", {{0, {.age = 1}}, {14, {.age = 2}}}, true},
      {"a pan at age 1, then age 2", {{0, {.age = 1}}, {7, {.age = 2}}}, true},
      {"a pan at age 1, then age 3", {{0, {.age = 1}}, {7, {.age = 3}}}, true},
      {"unknown, then age 1, then unknown again", {{0, {}}, {4, {.age = 1}}, {7, {}}}, true},
      {"unknown, then age 1, then unknown for a frame", {{0, {}}, {2, {.age = 1}}, {4, {}}, {5, {.age = 1}}}, true},
      // A driver that fills on the processor may swap between buffers all the same.
      {"copies but says age 2", {{0, {.age = 2, .copies = true}}}, false},
      {"copies but says age 3, then none", {{0, {.age = 3, .copies = true}}, {9, {.copies = true}}}, false},
  };
  for (const Case& each : cases) {
    LoadScene(kPanned);
    Object& cover = Show(Resources::LoadPicture("Pictures/corner")).Self();
    cover.SetDepth(-1);
    cover.SetScale(Vec2(0.3f));
    const std::unique_ptr<Renderer> window = Renderer::Offscreen();
    auto buffers = std::make_unique<platform::StandInBuffers>(each.says.front().second);
    platform::StandInBuffers& standIn = *buffers;
    window->ShowThrough(std::move(buffers));
    const auto creep = [&] { cover.SetPosition(cover.Position() + Vec2(0.1f, 0)); };
    std::vector<std::pair<std::string, std::function<void()>>> script{
        {"first", [] {}},
        {"a move", [] { World::Get("right").SetPosition({2, 1}); }},
        {"a fade", [] { World::Get("left").Get<Sprite>().SetAlpha(0.5f); }},
    };
    for (int i = 0; i < 4; ++i) script.emplace_back("a pan", [] { MoveCamera({0.37f, 0}); });
    script.emplace_back("a stop", [] {});
    for (int i = 0; i < 14; ++i) script.emplace_back("a creep over the layer", creep);
    script.emplace_back("a change in the layer", [] { World::Get("left").SetPosition({-3, 1}); });
    script.emplace_back("a zoom", [] { MoveCamera({0, 0}, 4.5f); });
    script.emplace_back("an expose", [&] { window->ShowAgain(); });
    script.emplace_back("a rest", [] {});
    script.emplace_back("a change after the expose", [] { World::Get("right").SetPosition({2, 2}); });
    bool moved = false;
    for (std::size_t frame = 0; frame < script.size(); ++frame) {
      for (const auto& [from, says] : each.says) {
        if (from == frame) standIn.HandBack(says);
      }
      script[frame].second();
      Step();
      window->DrawFrame();
      moved = moved || window->LastFrame().moved;
      EXPECT_EQ(PixelsApart(window->Shown(), window->Shot()), 0u)
          << each.name << ", frame " << frame << ": " << script[frame].first;
    }
    EXPECT_EQ(moved, each.moves) << each.name;
  }
}

// Red and green texels by turns, which the reduced copies mix into one colour.
platform::Image Checkers() {
  platform::Image picture({64, 64}, kRed);
  for (int y = 0; y < 64; ++y) {
    for (int x = (y + 1) % 2; x < 64; x += 2) picture.pixels[y * 64 + x] = kGreen;
  }
  return picture;
}

// The square of a 64 texel picture, at `scale`, turned by `degrees`.
std::vector<platform::Vertex> Square(float scale, float degrees) {
  const float turn = glm::radians(degrees);
  const glm::vec2 across = 32 * scale * glm::vec2(std::cos(turn), std::sin(turn));
  const glm::vec2 down{-across.y, across.x};
  std::vector<platform::Vertex> vertices;
  for (const glm::vec2 uv : {glm::vec2(0, 0), {1, 0}, {1, 1}, {0, 0}, {1, 1}, {0, 1}}) {
    vertices.push_back({glm::vec2(50) + (2 * uv.x - 1) * across + (2 * uv.y - 1) * down, {}, uv});
  }
  return vertices;
}

TEST(Sampling, ATextureDoesWithoutItsCopiesOnlyWhileEveryDrawOfItShowsItAtMoreThanHalfItsSize) {
  platform::Window window{{.offscreen = true}};
  platform::Gpu gpu{window};
  platform::Texture texture(gpu, Checkers());
  // One frame after another.
  const std::vector<std::tuple<std::string, std::vector<std::pair<float, float>>, bool>> frames{
      {"enlarged", {{3, 0}}, false},           {"under half", {{0.48f, 0}}, true},
      {"just over half", {{0.52f, 0}}, false}, {"one of two under half", {{2, 0}, {0.3f, 0}}, true},
      {"turned", {{0.72f, 40}}, false},        {"turned further from its size", {{0.6f, 45}}, true},
  };
  for (const auto& [name, draws, copies] : frames) {
    Sketch sketch({100, 100}, {});
    for (const auto& [scale, degrees] : draws) sketch.Add(&texture, 1, sketch.Screen(), Square(scale, degrees));
    sketch.ChooseSampling();
    EXPECT_EQ(texture.SamplesReducedCopies(), copies) << name;
  }
}

// The frame that is kept keeps what was drawn with either choice.
TEST_F(RendererTest, ShownSmallerThenLargerAPictureIsDrawnRightEachTime) {
  const TemporaryFolder folder;
  platform::SavePng(Checkers(), folder.Path() / "checkers.png");
  Sprite& sprite = Show(std::make_shared<Picture>("checkers", Rect{{-3.2f, -3.2f}, {3.2f, 3.2f}}, 0, glm::ivec2(64),
                                                  folder.Path() / "checkers.png"));
  for (const float scale : {1.5f, 0.3f, 1.f}) {
    sprite.Self().SetScale(Vec2(scale));
    renderer->DrawFrame();
    const platform::Image shot = renderer->Shot();
    EXPECT_EQ(renderer->Shown().pixels, shot.pixels) << scale;
    // Shown small, the copies mix the colours evenly; sampled without them, it would flicker from red to green.
    int mostApart = 0;
    for (int y = 45; y < 55; ++y) {
      for (int x = 45; x < 55; ++x) mostApart = std::max(mostApart, std::abs(shot.At(x, y).r - shot.At(x, y).g));
    }
    if (scale < 0.5f) {
      EXPECT_LT(mostApart, 20);
    }
  }
}

// Seen from whole pixels, the world steps by whole pixels; what moves with the camera must not step with it.
TEST_F(RendererTest, WhatTheCameraCarriesKeepsItsPixelsWhileItPans) {
  LoadScene(kPanned);
  World::Get("left").SetOn(false);
  World::Get("right").SetOn(false);
  Step();
  std::optional<platform::Image> first;
  for (int step = 0; step < 8; ++step) {
    MoveCamera({0.137f, -0.061f});
    Step();
    ASSERT_TRUE(Camera::Main().IsOnPixelGrid());
    if (!first) first = renderer->Shot();
    EXPECT_EQ(renderer->Shot().pixels, first->pixels) << "step " << step;
  }
}

// A box that is painted again starts with a copy of what has stayed the same under it for a while.
TEST_F(RendererTest, WhatStaysTheSameUnderAChangeIsCopiedAndNeverStale) {
  const TemporaryFolder folder;
  platform::SavePng(platform::Image({4, 4}, kGreen), folder.Path() / "wall.png");
  platform::SavePng(platform::Image({4, 4}, kRed), folder.Path() / "cover.png");
  Show(std::make_shared<Picture>("wall", Rect{{-6, -6}, {6, 6}}, 0, glm::ivec2(4), folder.Path() / "wall.png"))
      .Self()
      .SetDepth(3);
  Bitmap faint(8, 8);
  std::ranges::fill(faint.pixels, Bitmap::Pixel{255, 255, 255, 60});
  const auto veil = std::make_shared<Picture>("veil", Rect{{-6, -6}, {6, 6}}, std::move(faint));
  Show(veil).Self().SetDepth(2);
  Object& corner = Show(Resources::LoadPicture("Pictures/corner")).Self();
  corner.SetDepth(1);
  corner.SetScale(Vec2(0.3f));
  // It moves in every frame, and covers the corner below it whole.
  Object& cover =
      Show(std::make_shared<Picture>("cover", Rect{{-2, -2}, {2, 2}}, 0, glm::ivec2(4), folder.Path() / "cover.png"))
          .Self();
  std::vector<double> fills;
  for (int frame = 0; frame < 14; ++frame) {
    cover.SetPosition({0.01f * static_cast<float>(frame), 0});
    renderer->DrawFrame();
    fills.push_back(renderer->LastFrame().filled);
  }
  EXPECT_LT(fills.back(), 0.7 * fills[1]);
  EXPECT_EQ(renderer->Shown().pixels, renderer->Shot().pixels);

  const std::vector<std::pair<std::string, std::function<void()>>> changes{
      {"the cover goes", [&] { cover.SetPosition({3, 3}); }},
      {"the corner moves", [&] { corner.SetPosition({-2, 0}); }},
      {"the veil fades", [&] { veil->EditPixels().At(1, 1) = {255, 255, 255, 200}; }},
  };
  for (const auto& [change, make] : changes) {
    for (int frame = 0; frame < 14; ++frame) {
      cover.SetPosition(cover.Position() + Vec2(0.01f, 0));
      renderer->DrawFrame();
    }
    make();
    renderer->DrawFrame();
    EXPECT_EQ(renderer->Shown().pixels, renderer->Shot().pixels) << change;
  }
}

// The layer holds the first calls alone: what is drawn over a picture that changes too much to be in it must be painted
// again, wherever it is, in the frame that paints the layer.
TEST_F(RendererTest, WhatStandsInFrontOfALargePictureThatMovesStaysOnTheScreen) {
  const auto square = [](Bitmap::Pixel colour) {
    Bitmap bitmap(4, 4);
    std::ranges::fill(bitmap.pixels, colour);
    return bitmap;
  };
  Show(std::make_shared<Picture>("wall", Rect{{-5, -5}, {5, 5}}, square({0, 255, 0, 255}))).Self().SetDepth(3);
  Show(std::make_shared<Picture>("veil", Rect{{-5, -5}, {5, 5}}, square({255, 255, 255, 60}))).Self().SetDepth(2);
  Object& mover = Show(std::make_shared<Picture>("mover", Rect{{-2, -2}, {2, 2}}, square({255, 0, 0, 128}))).Self();
  mover.SetDepth(1);
  Object& front = Show(std::make_shared<Picture>("front", Rect{{-1, -1}, {1, 1}}, square({255, 255, 0, 255}))).Self();
  front.SetPosition({3, 3});
  std::vector<double> fills;
  for (int frame = 0; frame < 14; ++frame) {
    mover.SetPosition({-2 + 0.3f * static_cast<float>(frame), -2});
    renderer->DrawFrame();
    fills.push_back(renderer->LastFrame().filled);
    EXPECT_EQ(PixelsApart(renderer->Shown(), renderer->Shot()), 0u) << "frame " << frame;
  }
  // Under the mover, the wall and the veil came from the layer.
  EXPECT_LT(fills.back(), 0.7 * fills[1]);
}

TEST_F(RendererTest, AnUnreadablePictureIsReportedOnceAndLeftOut) {
  Show(std::make_shared<Picture>("lost", Rect{{-5, -5}, {5, 5}}, 0, glm::ivec2(10), "/nowhere/lost.png"));
  ExpectError("lost.png");
  renderer->DrawFrame();
  EXPECT_EQ(renderer->Shot().At(50, 50), kBlue);
  EXPECT_EQ(LogLines().size(), 1u);
}

}  // namespace
