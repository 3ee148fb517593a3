#include "platform/texture.h"

#include <SDL2/SDL_opengl.h>

#include <algorithm>
#include <bit>
#include <stdexcept>

#include "platform/gpu.h"
#include "platform/png_reader.h"
#include "platform/sdl.h"

namespace platform {
namespace {

// Without reduced copies, the outlines of a picture shown at less than half its size break up. Larger pictures are
// backdrops, which are never shown much smaller than they are drawn.
constexpr int kLargestReducedTexture = 1024;
constexpr int kMostReducedCopies = 3;

// Pixels go to the GPU in strips that stay in the processor's cache, and that halve evenly for each reduced copy.
constexpr int kStripRows = 4 << kMostReducedCopies;

// SDL knows nothing of reduced copies, so the storage of its textures is made and filled through OpenGL.
class BoundTexture {
 public:
  explicit BoundTexture(SDL_Texture* texture) : _texture(texture) {
    if (SDL_GL_BindTexture(texture, nullptr, nullptr) != 0) ThrowSdlError("Cannot fill a texture");
    FindGlFunction<decltype(glPixelStorei)>("glPixelStorei")(GL_UNPACK_ROW_LENGTH, 0);
  }
  ~BoundTexture() { SDL_GL_UnbindTexture(_texture); }
  BoundTexture(const BoundTexture&) = delete;
  BoundTexture& operator=(const BoundTexture&) = delete;

  void Allocate(glm::ivec2 size, int reducedCopies) const {
    auto* set = FindGlFunction<decltype(glTexParameterf)>("glTexParameterf");
    auto* allocate = FindGlFunction<decltype(glTexImage2D)>("glTexImage2D");
    // Told first, the driver makes room for all copies at once instead of moving the pixels later.
    if (reducedCopies > 0) {
      set(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, static_cast<float>(reducedCopies));
      set(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
      // Rounds down to the sharper copy.
      set(GL_TEXTURE_2D, GL_TEXTURE_LOD_BIAS, -0.5f);
    }
    for (int level = 0; level <= reducedCopies; ++level, size /= 2) {
      allocate(GL_TEXTURE_2D, level, GL_RGBA8, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    }
  }

  void Write(int level, int top, glm::ivec2 size, const Rgba* pixels) const {
    _write(GL_TEXTURE_2D, level, 0, top, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
  }

 private:
  SDL_Texture* _texture;
  decltype(glTexSubImage2D)* _write = FindGlFunction<decltype(glTexSubImage2D)>("glTexSubImage2D");
};

// Returns whether all are opaque.
bool Premultiply(std::span<Rgba> pixels) {
  bool opaque = true;
  for (Rgba& pixel : pixels) {
    if (pixel.a == 255) continue;
    opaque = false;
    pixel = pixel.a == 0 ? Rgba{} : Premultiplied(pixel);
  }
  return opaque;
}

// Two channels at a time, each in its own half of a word.
Rgba Mean(Rgba a, Rgba b, Rgba c, Rgba d) {
  constexpr std::uint32_t kLanes = 0x00ff00ff;
  constexpr std::uint32_t kRounding = 0x00020002;
  const auto mean = [&](int shift) {
    const auto lanes = [shift](Rgba pixel) { return std::bit_cast<std::uint32_t>(pixel) >> shift & kLanes; };
    return ((lanes(a) + lanes(b) + lanes(c) + lanes(d) + kRounding) >> 2 & kLanes) << shift;
  };
  return std::bit_cast<Rgba>(mean(0) | mean(8));
}

void HalveInPlace(Rgba* pixels, glm::ivec2 size) {
  Rgba* next = pixels;
  for (std::ptrdiff_t y = 0; y + 1 < size.y; y += 2) {
    const Rgba* upper = pixels + y * size.x;
    const Rgba* lower = upper + size.x;
    for (int x = 0; x + 1 < size.x; x += 2) *next++ = Mean(upper[x], upper[x + 1], lower[x], lower[x + 1]);
  }
}

}  // namespace

Texture::Texture(Gpu& gpu, const Image& image, Use use) {
  Create(gpu, image.size, use);
  Replace(image);
}

Texture::Texture(Gpu& gpu, const std::filesystem::path& file) {
  PngReader reader(file);
  Create(gpu, reader.Size(), Use::Fixed);
  Fill([&](std::span<Rgba> rows) { reader.Read(rows); });
}

void Texture::Replace(const Image& image) {
  if (image.size != _size) throw std::invalid_argument("A texture cannot change its size");
  const Rgba* next = image.pixels.data();
  Fill([&](std::span<Rgba> rows) {
    std::copy_n(next, rows.size(), rows.begin());
    next += rows.size();
  });
}

void Texture::Create(Gpu& gpu, glm::ivec2 size, Use use) {
  const int longest = std::max(size.x, size.y);
  if (longest > gpu._longestTextureSide) throw std::runtime_error("A picture is too large for this GPU");
  _size = size;
  if (use == Use::Fixed && longest <= kLargestReducedTexture) {
    while (_reducedCopies < kMostReducedCopies && std::min(size.x, size.y) >> _reducedCopies >= 2) ++_reducedCopies;
  }
  SDL_Texture* texture = SDL_CreateTexture(gpu._renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, 1, 1);
  if (!texture) ThrowSdlError("Cannot make a texture");
  _texture.reset(texture, SDL_DestroyTexture);
  BoundTexture(texture).Allocate(size, _reducedCopies);
}

void Texture::Fill(const RowSource& source) {
  const BoundTexture bound(_texture.get());
  std::vector<Rgba> strip(static_cast<std::size_t>(_size.x) * kStripRows);
  _opaque = true;
  for (int top = 0; top < _size.y; top += kStripRows) {
    glm::ivec2 size(_size.x, std::min(kStripRows, _size.y - top));
    const std::span rows(strip.data(), static_cast<std::size_t>(size.x) * size.y);
    source(rows);
    if (!Premultiply(rows)) _opaque = false;
    bound.Write(0, top, size, strip.data());
    for (int level = 1; level <= _reducedCopies && size.y >= 2; ++level) {
      HalveInPlace(strip.data(), size);
      size /= 2;
      bound.Write(level, top >> level, size, strip.data());
    }
  }
}

}  // namespace platform
