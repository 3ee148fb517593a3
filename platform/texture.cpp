#include "platform/texture.h"

#include <SDL2/SDL_opengl.h>

#include <algorithm>
#include <bit>
#include <cmath>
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
// How many texels of a copy the filter mixes into a point, with the drift of a copy whose size was odd.
constexpr int kFilterReach = 3;
// Rounds down to the sharper copy.
constexpr float kCopyBias = -0.5f;
// The copy nearest to the scale is sampled, so the full size serves up to half a copy's step past it; less a little
// for the GPU's rounding, which would take the next copy for some pixels at the very edge.
const float kFullSizeServesUpTo = std::exp2(0.5f - kCopyBias) * 0.99f;

// SDL knows nothing of reduced copies, so the storage of its textures is made and filled through OpenGL.
class BoundTexture {
 public:
  BoundTexture(SDL_Renderer* renderer, SDL_Texture* texture) : _renderer(renderer), _texture(texture) {
    if (SDL_GL_BindTexture(texture, nullptr, nullptr) != 0) ThrowSdlError("Cannot fill a texture");
    FindGlFunction<decltype(glPixelStorei)>("glPixelStorei")(GL_UNPACK_ROW_LENGTH, 0);
  }
  ~BoundTexture() {
    SDL_GL_UnbindTexture(_texture);
    ForgetDrawState(_renderer);
  }
  BoundTexture(const BoundTexture&) = delete;
  BoundTexture& operator=(const BoundTexture&) = delete;

  void Allocate(glm::ivec2 size, int reducedCopies) const {
    auto* set = FindGlFunction<decltype(glTexParameterf)>("glTexParameterf");
    auto* allocate = FindGlFunction<decltype(glTexImage2D)>("glTexImage2D");
    // Told first, the driver makes room for all copies at once instead of moving the pixels later.
    if (reducedCopies > 0) {
      set(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, static_cast<float>(reducedCopies));
      SampleCopies(true);
      set(GL_TEXTURE_2D, GL_TEXTURE_LOD_BIAS, kCopyBias);
    }
    for (int level = 0; level <= reducedCopies; ++level, size /= 2) {
      allocate(GL_TEXTURE_2D, level, GL_RGBA8, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    }
  }

  void SampleCopies(bool copies) const {
    FindGlFunction<decltype(glTexParameteri)>("glTexParameteri")(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                                                                 copies ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
  }

  void Write(int level, glm::ivec2 size, const Rgba* pixels) const {
    _write(GL_TEXTURE_2D, level, 0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
  }

 private:
  SDL_Renderer* _renderer;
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

// Writes the copy of half the size; an odd last row or column is left out.
void Halve(const Rgba* pixels, glm::ivec2 size, Rgba* half) {
  for (std::ptrdiff_t y = 0; y + 1 < size.y; y += 2) {
    const Rgba* upper = pixels + y * size.x;
    const Rgba* lower = upper + size.x;
    for (int x = 0; x + 1 < size.x; x += 2) *half++ = Mean(upper[x], upper[x + 1], lower[x], lower[x + 1]);
  }
}

int ReducedCopiesFor(glm::ivec2 size) {
  if (std::max(size.x, size.y) > kLargestReducedTexture) return 0;
  int copies = 0;
  while (copies < kMostReducedCopies && std::min(size.x, size.y) >> copies >= 2) ++copies;
  return copies;
}

std::size_t PixelCount(glm::ivec2 size) { return static_cast<std::size_t>(size.x) * size.y; }

std::size_t PixelCount(glm::ivec2 size, int reducedCopies) {
  std::size_t count = 0;
  for (int level = 0; level <= reducedCopies; ++level, size /= 2) count += PixelCount(size);
  return count;
}

}  // namespace

TexturePixels::TexturePixels(const std::filesystem::path& file) {
  PngReader reader(file);
  *this = TexturePixels(reader);
}

TexturePixels::TexturePixels(PngReader& reader)
    : _size(reader.Size()), _reducedCopies(ReducedCopiesFor(_size)), _pixels(PixelCount(_size, _reducedCopies)) {
  reader.Read(std::span(_pixels).first(PixelCount(_size)));
  AddReducedCopies();
}

TexturePixels::TexturePixels(const Image& image, bool reduced)
    : _size(image.size), _reducedCopies(reduced ? ReducedCopiesFor(_size) : 0) {
  _pixels.resize(PixelCount(_size, _reducedCopies));
  std::ranges::copy(image.pixels, _pixels.begin());
  AddReducedCopies();
}

std::size_t TexturePixels::BytesFor(glm::ivec2 size) { return PixelCount(size, ReducedCopiesFor(size)) * sizeof(Rgba); }

void TexturePixels::AddReducedCopies() {
  const std::span<Rgba> full = std::span(_pixels).first(PixelCount(_size));
  _opaque = Premultiply(full);
  _shape = ShapeOf(full, _size, kFilterReach << _reducedCopies);
  Rgba* copy = _pixels.data();
  glm::ivec2 size = _size;
  for (int level = 1; level <= _reducedCopies; ++level, size /= 2) {
    Rgba* half = copy + PixelCount(size);
    Halve(copy, size, half);
    copy = half;
  }
}

Texture::Texture(Gpu& gpu, const Image& image, Use use) : Texture(gpu, TexturePixels(image, use == Use::Fixed)) {}

Texture::Texture(Gpu& gpu, const TexturePixels& pixels) {
  Create(gpu, pixels._size, pixels._reducedCopies);
  Upload(pixels);
}

void Texture::Replace(const Image& image) {
  if (image.size != _size) throw std::invalid_argument("A texture cannot change its size");
  Upload(TexturePixels(image, _reducedCopies > 0));
}

void Texture::Create(Gpu& gpu, glm::ivec2 size, int reducedCopies) {
  if (std::max(size.x, size.y) > gpu._longestTextureSide)
    throw std::runtime_error("A picture is too large for this GPU");
  _size = size;
  _reducedCopies = reducedCopies;
  SDL_Texture* texture = SDL_CreateTexture(gpu._renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, 1, 1);
  if (!texture) ThrowSdlError("Cannot make a texture");
  _texture.reset(texture, SDL_DestroyTexture);
  _renderer = gpu._renderer;
  BoundTexture(_renderer, texture).Allocate(size, _reducedCopies);
  _samplesCopies = _reducedCopies > 0;
}

void Texture::ChooseSampling(float texelsAPixel) {
  const bool copies = _reducedCopies > 0 && !(texelsAPixel <= kFullSizeServesUpTo);
  if (copies == _samplesCopies) return;
  // The draws that wait were meant for the filter they were given.
  SDL_RenderFlush(_renderer);
  BoundTexture(_renderer, _texture.get()).SampleCopies(copies);
  _samplesCopies = copies;
}

void Texture::Upload(const TexturePixels& pixels) {
  const BoundTexture bound(_renderer, _texture.get());
  const Rgba* copy = pixels._pixels.data();
  glm::ivec2 size = _size;
  for (int level = 0; level <= _reducedCopies; ++level, size /= 2) {
    bound.Write(level, size, copy);
    copy += PixelCount(size);
  }
  _opaque = pixels._opaque;
  _shape = pixels._shape;
}

}  // namespace platform
