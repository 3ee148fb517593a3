/*
 * Draws small pictures into offscreen frames and reads the pixels back, to check blending,
 * clipping, the choice between a texture and its reduced copies, and the reading of picture files.
 * The Drawing fixture owns a hidden window and the Gpu; a test begins an offscreen frame, draws
 * triangles and calls ReadBack. Shapes and fonts are checked without the Gpu, from pixels in
 * memory. Expected values are worked out from the pictures the tests make themselves, with a small
 * tolerance where sampling or glyph shapes may vary.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <glm/mat2x2.hpp>
#include <glm/trigonometric.hpp>
#include <thread>

#include "platform/font.h"
#include "platform/gpu.h"
#include "platform/window.h"
#include "tests/support/temporary_folder.h"

namespace platform {
namespace {

constexpr Rgba kRed{255, 0, 0, 255};
constexpr Rgba kBlue{0, 0, 255, 255};
constexpr Rgba kWhite{255, 255, 255, 255};

class Drawing : public testing::Test {
 protected:
  // Two triangles from the frame's top left corner. The corner `uv` serves both as texture
  // coordinate and, times `size`, as position, so the whole texture is stretched over the square.
  void Square(const Texture* texture, float size, Rgba color = kWhite) {
    std::vector<Vertex> vertices;
    for (const glm::vec2 uv : {glm::vec2(0, 0), {1, 0}, {1, 1}, {0, 0}, {1, 1}, {0, 1}}) {
      vertices.push_back({uv * size, color, uv});
    }
    gpu.Draw(texture, vertices);
  }

  // Must stay declared before `gpu`, which is built from it and has to be destroyed first.
  Window window{{.offscreen = true}};
  Gpu gpu{window};
};

TEST_F(Drawing, BlendsClipsAndSavesTheRightWayUp) {
  Image picture({1, 2}, kRed);
  // The lower of two texels is half transparent white, so the frame tells top from bottom as well
  // as testing the blend.
  picture.pixels[1] = {255, 255, 255, 128};
  const Texture texture(gpu, picture);
  gpu.BeginOffscreen({20, 16}, kBlue);
  gpu.Clip(ClipRect{{0, 0}, {8, 16}});
  Square(&texture, 16);
  // A clip of no size must hide everything. Taken for "no clip", it would let the white square
  // cover the red pixel checked below.
  gpu.Clip(ClipRect{{4, 4}, {0, 0}});
  Square(nullptr, 16);

  const TemporaryFolder folder;
  SavePng(gpu.ReadBack(), folder.Path() / "frame.png");
  const Image frame = LoadPng(folder.Path() / "frame.png");
  EXPECT_EQ(frame.size, glm::ivec2(20, 16));
  EXPECT_EQ(frame.At(7, 0), kRed);
  EXPECT_EQ(frame.At(8, 0), kBlue);
  // White at alpha 128 over blue: red and green become 255 * 128 / 255 = 128, and blue stays 255.
  EXPECT_EQ(frame.At(7, 15), (Rgba{128, 128, 255, 255}));
}

TEST_F(Drawing, AThinLineSurvivesBeingShownSmall) {
  Image picture({64, 64}, kWhite);
  // Two red rows on top of 64. Drawn 7 pixels high, a pixel spans about 9 rows and its centre
  // falls on row 4, which is white, so plain sampling would lose the line. Averaged, red is over a
  // fifth of the pixel and green drops to about 200.
  std::fill_n(picture.pixels.begin(), 64 * 2, kRed);
  const Texture texture(gpu, picture);
  gpu.BeginOffscreen({8, 8}, kBlue);
  Square(&texture, 7);
  EXPECT_LT(gpu.ReadBack().At(3, 0).g, 230);
}

// Red and green texels by turns, which the reduced copies mix into one colour.
Image Checkers(int size) {
  Image picture({size, size}, kRed);
  for (int y = 0; y < size; ++y) {
    // Even rows start green at x = 1 and odd rows at x = 0, which makes single texels alternate
    // both ways.
    for (int x = (y + 1) % 2; x < size; x += 2) picture.pixels[y * size + x] = {0, 255, 0, 255};
  }
  return picture;
}

// A square of `side` pixels in the middle of a 64 pixel frame, turned by `degrees`.
std::vector<Vertex> Turned(float side, float degrees) {
  const float turn = glm::radians(degrees);
  // glm takes a matrix column by column, so the first pair is where the x axis goes.
  const glm::mat2 rotation{std::cos(turn), std::sin(turn), -std::sin(turn), std::cos(turn)};
  std::vector<Vertex> vertices;
  for (const glm::vec2 uv : {glm::vec2(0, 0), {1, 0}, {1, 1}, {0, 0}, {1, 1}, {0, 1}}) {
    // Taking 0.5 off first makes the square turn about its own middle, which then lands at (32,
    // 32).
    vertices.push_back({glm::vec2(32) + rotation * ((uv - 0.5f) * side), kWhite, uv});
  }
  return vertices;
}

int LargestDifference(const Image& a, const Image& b) {
  int largest = 0;
  for (std::size_t i = 0; i < a.pixels.size(); ++i) {
    for (const auto channel : {&Rgba::r, &Rgba::g, &Rgba::b}) {
      // The channels are widened to int before subtracting, so a difference cannot wrap. Alpha is
      // left out, and `at` throws if `b` has fewer pixels.
      largest = std::max(largest, std::abs(a.pixels[i].*channel - b.pixels.at(i).*channel));
    }
  }
  return largest;
}

TEST_F(Drawing, APictureShownAtMoreThanHalfItsSizeIsSampledPlainlyAndLooksTheSame) {
  Texture texture(gpu, Checkers(64));
  const auto draw = [&](const std::vector<Vertex>& square) {
    gpu.BeginOffscreen({64, 64}, kBlue);
    gpu.Draw(&texture, square);
    return gpu.ReadBack();
  };
  // Far more texels a pixel than any draw here has, to force the reduced copies for comparison.
  constexpr float kEver = 1e9f;
  // The scale along a side of the screen, summed over the picture's sides, is what any GPU's choice of copy stays
  // within.
  const auto texelsAPixel = [](float scale, float degrees) {
    // Unturned at 0.52 this gives 1 / 0.52 = 1.92, and at 0.72 turned by 40 degrees 1.41 / 0.72 =
    // 1.96: both just under two texels a pixel. At 0.3 it gives 3.33, where the copies are
    // expected.
    return (std::abs(std::cos(glm::radians(degrees))) + std::abs(std::sin(glm::radians(degrees)))) / scale;
  };
  for (const auto& [name, scale, degrees] : {std::tuple{"enlarged", 2.5f, 0.f},
                                             {"as it is", 1.f, 0.f},
                                             {"just over half", 0.52f, 0.f},
                                             {"turned", 0.72f, 40.f}}) {
    texture.ChooseSampling(kEver);
    const Image withCopies = draw(Turned(64 * scale, degrees));
    texture.ChooseSampling(texelsAPixel(scale, degrees));
    EXPECT_FALSE(texture.SamplesReducedCopies()) << name;
    EXPECT_LE(LargestDifference(draw(Turned(64 * scale, degrees)), withCopies), 1) << name;
  }

  // Smaller, the copies are needed, and a draw that waits keeps them when the choice changes after it.
  texture.ChooseSampling(texelsAPixel(0.3f, 0));
  EXPECT_TRUE(texture.SamplesReducedCopies());
  const Image small = draw(Turned(64 * 0.3f, 0));
  gpu.BeginOffscreen({64, 64}, kBlue);
  gpu.Draw(&texture, Turned(64 * 0.3f, 0));
  // Comes between Draw and ReadBack on purpose: the draw must keep the sampling that was chosen
  // when it was asked for.
  texture.ChooseSampling(0);
  EXPECT_EQ(gpu.ReadBack().pixels, small.pixels);
  // Shows that the two ways of sampling really differ at this size; otherwise the equality above
  // would prove nothing.
  EXPECT_GT(LargestDifference(draw(Turned(64 * 0.3f, 0)), small), 40);
}

TEST_F(Drawing, AFileArrivesWholeAndACutOneIsRefused) {
  const TemporaryFolder folder;
  const std::filesystem::path file = folder.Path() / "tall.png";
  Image picture({75, 75}, kWhite);
  // The last row is red, so a picture that arrives without its end is noticed.
  std::fill_n(picture.pixels.rbegin(), 75, kRed);
  SavePng(picture, file);
  const Texture texture(gpu, TexturePixels(file));
  gpu.BeginOffscreen(picture.size, kBlue);
  Square(&texture, 75);
  EXPECT_EQ(gpu.ReadBack().pixels, picture.pixels);

  // The longer cut comes first, since resizing upwards would pad the file with zeros. A PNG's
  // closing chunk takes 12 bytes, so losing 30 costs more than the end mark; 10 bytes hold little
  // beyond the 8 byte signature.
  for (const std::uintmax_t bytes : {std::filesystem::file_size(file) - 30, std::uintmax_t{10}}) {
    std::filesystem::resize_file(file, bytes);
    EXPECT_THROW(TexturePixels{file}, std::runtime_error) << bytes;
  }
}

TEST_F(Drawing, FilesReadSideBySideArriveOnceEachWithTheirOwnFaults) {
  const TemporaryFolder folder;
  std::vector<std::filesystem::path> files;
  for (int index = 0; index < 9; ++index) {
    files.push_back(folder.Path() / fmt::format("{}.png", index));
    // Files 1, 4 and 7 are never written. The others differ in width and in blue, up to 8 * 20 =
    // 160, so a mixed up index shows.
    if (index % 3 != 1)
      SavePng(Image({index + 1, 3}, {0, 0, static_cast<std::uint8_t>(index * 20), 255}), files.back());
  }
  std::vector<int> arrivals(files.size());
  const auto use = [&](std::size_t index, TextureRead& read) {
    ++arrivals.at(index);
    if (index % 3 == 1) {
      EXPECT_NE(std::get<std::string>(read).find(files[index].filename().string()), std::string::npos);
      return;
    }
    const Texture texture(gpu, std::get<TexturePixels>(read));
    EXPECT_EQ(texture.Size(), glm::ivec2(index + 1, 3));
    // Cleared to red, which has no blue, so the blue read back comes from the picture.
    gpu.BeginOffscreen({1, 1}, kRed);
    Square(&texture, 1);
    EXPECT_EQ(gpu.ReadBack().At(0, 0).b, index * 20) << index;
  };
  // A budget smaller than any picture still lets each be read, one at a time; and reads asked for a little at a time,
  // as frames do, arrive as they would all at once.
  for (const std::size_t budget : {std::size_t{1}, std::size_t{1} << 20}) {
    for (const bool inBits : {false, true}) {
      std::ranges::fill(arrivals, 0);
      TextureReader reader(files, budget);
      if (inBits) {
        while (!reader.HandOn(use, std::chrono::steady_clock::now())) std::this_thread::yield();
        // With everything handed on, even a deadline long past gives true, and `use` is not called
        // again, as the counts below confirm.
        EXPECT_TRUE(reader.HandOn(use, TextureReader::Deadline::min())) << "all are handed on";
      } else {
        EXPECT_TRUE(reader.HandOn(use));
      }
      EXPECT_EQ(arrivals, std::vector<int>(files.size(), 1)) << budget << inBits;
    }
  }
  // A reader left after its first read ends at once, its threads waiting for nothing (or the test hangs).
  std::ranges::fill(arrivals, 0);
  {
    TextureReader reader(files, 1);
    while (std::ranges::count(arrivals, 1) == 0) reader.HandOn(use, std::chrono::steady_clock::now());
  }
}

// Whether every texel with some alpha lies within a strip, `margin` inside its edges.
bool Covers(const std::vector<Strip>& shape, const Image& picture, int margin) {
  for (int y = 0; y < picture.size.y; ++y) {
    for (int x = 0; x < picture.size.x; ++x) {
      if (picture.At(x, y).a == 0) continue;
      const auto holds = [&](const Strip& strip) {
        // The margin is cut off at the picture's sides, where a strip cannot reach farther.
        // `right` and `bottom` are one past the last texel.
        return (strip.left <= x - margin || strip.left == 0) &&
               (x + margin < strip.right || strip.right == picture.size.x);
      };
      // The margin holds upwards and downwards too, so the strips of all rows near the texel must
      // contain it.
      for (int row = std::max(0, y - margin); row <= std::min(picture.size.y - 1, y + margin); ++row) {
        const auto strip =
            std::ranges::find_if(shape, [&](const Strip& each) { return each.top <= row && row < each.bottom; });
        if (strip == shape.end() || !holds(*strip)) return false;
      }
    }
  }
  return true;
}

TEST(Shape, HoldsEveryTexelThatShowsAndLeavesOutTheEmptyBorder) {
  Image ring({200, 120});
  for (int y = 0; y < 120; ++y) {
    for (int x = 0; x < 200; ++x) {
      const float distance = glm::distance(glm::vec2(x, y), glm::vec2(90, 60));
      // Alpha runs from 1 to 7 only: even the faintest texel counts as showing.
      if (distance > 30 && distance < 50) ring.pixels[y * 200 + x] = {0, 0, 0, static_cast<std::uint8_t>(x % 7 + 1)};
    }
  }
  Image speck({64, 64});
  speck.pixels[10 * 64 + 60] = kRed;
  for (const auto& [name, picture, margin] : {std::tuple{"ring", ring, 3}, {"ring", ring, 24}, {"speck", speck, 2}}) {
    const std::vector<Strip> shape = ShapeOf(picture.pixels, picture.size, margin);
    EXPECT_TRUE(Covers(shape, picture, margin)) << name << margin;
    std::int64_t area = 0;
    for (const Strip& strip : shape) area += std::int64_t{strip.bottom - strip.top} * (strip.right - strip.left);
    // The ring is 99 texels across. With margin 24 its box is 147 wide and all 120 rows high,
    // 17640 of 24000 texels or 73.5%, so even one plain box would pass.
    EXPECT_LT(area, 0.75 * picture.size.x * picture.size.y) << name << margin;
  }
  // The speck at (60, 10) needs columns 58 to 62, hence 58 and 63. Rows 8 to 12 would do, but the
  // strip spans rows 0 to 15.
  EXPECT_EQ(ShapeOf(speck.pixels, speck.size, 2), (std::vector<Strip>{{0, 16, 58, 63}}));
  EXPECT_TRUE(ShapeOf(Image({8, 8}).pixels, {8, 8}, 2).empty());
  EXPECT_EQ(ShapeOf(Image({8, 8}, kBlue).pixels, {8, 8}, 2), (std::vector<Strip>{{0, 8, 0, 8}}));
}

TEST(Font, DrawsTextAsWideAsItMeasures) {
  const Font font("/usr/share/fonts/truetype/comfortaa/Comfortaa-Regular.ttf");
  for (const int size : {14, 40, 120}) {
    // Cyrillic and Latin together, so characters of two bytes and of one are both measured.
    const std::string line = "Приятного аппетита, little fox!";
    const TextImage plain = font.Rasterise(line, size);
    EXPECT_NEAR(plain.image.size.x, font.Width(line) * size, 3) << size;
    EXPECT_NEAR(plain.image.size.y, font.LineHeight() * size, 2) << size;
    const TextImage outlined = font.Rasterise(line, size, false, 3);
    // The outline of 3 adds a border on all sides: the text starts at (3, 3) and the image grows
    // by 6.
    EXPECT_EQ(outlined.origin, glm::vec2(3));
    EXPECT_NEAR(outlined.image.size.x, plain.image.size.x + 6, 1) << size;
  }
  EXPECT_TRUE(font.Rasterise("", 20, true, 2).image.pixels.empty());
}

}  // namespace
}  // namespace platform
