#include "platform/gpu.h"

#include <SDL2/SDL_opengl.h>

#include <algorithm>
#include <stdexcept>

#include "platform/sdl.h"
#include "platform/window.h"

namespace platform {
namespace {

static_assert(sizeof(Vertex) == sizeof(SDL_Vertex) && offsetof(Vertex, color) == offsetof(SDL_Vertex, color) &&
              offsetof(Vertex, uv) == offsetof(SDL_Vertex, tex_coord));

// Larger pictures are backdrops, which are never shown much smaller than they are drawn.
constexpr int kLargestReducedTexture = 1024;
constexpr int kMostReducedCopies = 3;

// A display slower than this would hold the game back if each frame waited for it.
constexpr int kSlowestSynchronisedRate = 59;

SDL_BlendMode PremultipliedBlend() {
  return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                    SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

template <class Function>
Function* FindGlFunction(const char* name) {
  return reinterpret_cast<Function*>(SDL_GL_GetProcAddress(name));
}

Image Halved(const Image& image) {
  Image half(image.size / 2);
  for (int y = 0; y < half.size.y; ++y) {
    const Rgba* upper = &image.pixels[static_cast<std::size_t>(2 * y) * image.size.x];
    const Rgba* lower = upper + image.size.x;
    for (int x = 0; x < half.size.x; ++x, upper += 2, lower += 2) {
      const auto mean = [&](std::uint8_t Rgba::* part) {
        return static_cast<std::uint8_t>((upper[0].*part + upper[1].*part + lower[0].*part + lower[1].*part + 2) / 4);
      };
      half.pixels[y * half.size.x + x] = {mean(&Rgba::r), mean(&Rgba::g), mean(&Rgba::b), mean(&Rgba::a)};
    }
  }
  return half;
}

// Without reduced copies, the outlines of a picture shown at less than half its size break up. SDL makes none, and a
// driver without a graphics card takes milliseconds for each.
void AddReducedCopies(SDL_Texture* texture, Image image) {
  auto* upload = FindGlFunction<decltype(glTexImage2D)>("glTexImage2D");
  auto* store = FindGlFunction<decltype(glPixelStorei)>("glPixelStorei");
  auto* set = FindGlFunction<decltype(glTexParameterf)>("glTexParameterf");
  if (!upload || !store || !set || SDL_GL_BindTexture(texture, nullptr, nullptr) != 0) return;
  store(GL_UNPACK_ROW_LENGTH, 0);
  int level = 0;
  while (level < kMostReducedCopies && std::min(image.size.x, image.size.y) >= 2) {
    image = Halved(image);
    upload(GL_TEXTURE_2D, ++level, GL_RGBA8, image.size.x, image.size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE,
           image.pixels.data());
  }
  set(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, static_cast<float>(level));
  set(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
  // Rounds down to the sharper copy.
  set(GL_TEXTURE_2D, GL_TEXTURE_LOD_BIAS, -0.5f);
  SDL_GL_UnbindTexture(texture);
}

void PremultiplyAndUpload(SDL_Texture* texture, Image& image) {
  for (Rgba& pixel : image.pixels) {
    if (pixel.a != 255) pixel = pixel.a == 0 ? Rgba{} : Premultiplied(pixel);
  }
  SDL_UpdateTexture(texture, nullptr, image.pixels.data(), image.size.x * static_cast<int>(sizeof(Rgba)));
}

}  // namespace

Gpu::Gpu(Window& window) {
  SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengl");
  SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  SDL_DisplayMode mode{};
  SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(window._window), &mode);
  const Uint32 pacing = mode.refresh_rate >= kSlowestSynchronisedRate ? SDL_RENDERER_PRESENTVSYNC : 0;
  _renderer = SDL_CreateRenderer(window._window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE | pacing);
  if (!_renderer) ThrowSdlError("Cannot draw with OpenGL");
  SDL_SetRenderDrawBlendMode(_renderer, PremultipliedBlend());
}

Gpu::~Gpu() {
  // Left to SDL, leaving the offscreen target would queue commands after it has freed its queue, and leak them.
  SDL_SetRenderTarget(_renderer, nullptr);
  SDL_DestroyRenderer(_renderer);
}

void Gpu::Begin(Rgba background) {
  SDL_SetRenderTarget(_renderer, nullptr);
  Clear(background);
}

void Gpu::BeginOffscreen(glm::ivec2 size, Rgba background) {
  if (!_offscreen || size != _offscreenSize) {
    if (_offscreen) SDL_DestroyTexture(_offscreen);
    _offscreen = SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, size.x, size.y);
    if (!_offscreen) ThrowSdlError("Cannot draw off the screen");
    _offscreenSize = size;
  }
  SDL_SetRenderTarget(_renderer, _offscreen);
  Clear(background);
}

void Gpu::Clear(Rgba background) {
  Clip(std::nullopt);
  SDL_SetRenderDrawColor(_renderer, background.r, background.g, background.b, background.a);
  SDL_RenderClear(_renderer);
}

void Gpu::Clip(const std::optional<ClipRect>& rect) {
  if (!rect) {
    SDL_RenderSetClipRect(_renderer, nullptr);
    return;
  }
  // SDL takes an empty rectangle for no clipping at all.
  const bool empty = rect->size.x <= 0 || rect->size.y <= 0;
  const SDL_Rect clip =
      empty ? SDL_Rect{-1, -1, 1, 1} : SDL_Rect{rect->corner.x, rect->corner.y, rect->size.x, rect->size.y};
  SDL_RenderSetClipRect(_renderer, &clip);
}

void Gpu::Draw(const Texture* texture, std::span<const Vertex> triangles) {
  if (triangles.empty()) return;
  if (SDL_RenderGeometry(_renderer, texture ? texture->_texture : nullptr,
                         reinterpret_cast<const SDL_Vertex*>(triangles.data()), static_cast<int>(triangles.size()),
                         nullptr, 0) != 0) {
    ThrowSdlError("Cannot draw");
  }
}

Image Gpu::ReadBack() {
  glm::ivec2 size;
  SDL_GetRendererOutputSize(_renderer, &size.x, &size.y);
  Image image(size);
  if (SDL_RenderReadPixels(_renderer, nullptr, SDL_PIXELFORMAT_RGBA32, image.pixels.data(),
                           size.x * static_cast<int>(sizeof(Rgba))) != 0) {
    ThrowSdlError("Cannot read the frame back");
  }
  return image;
}

void Gpu::Present() { SDL_RenderPresent(_renderer); }

Texture::Texture(Gpu& gpu, Image image, Use use) : _size(image.size) {
  _texture = SDL_CreateTexture(gpu._renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, _size.x, _size.y);
  if (!_texture) ThrowSdlError("Cannot make a texture");
  SDL_SetTextureBlendMode(_texture, PremultipliedBlend());
  PremultiplyAndUpload(_texture, image);
  if (use == Use::Fixed && std::max(_size.x, _size.y) <= kLargestReducedTexture) {
    AddReducedCopies(_texture, std::move(image));
  }
}

Texture::~Texture() { SDL_DestroyTexture(_texture); }

void Texture::Replace(Image image) {
  if (image.size != _size) throw std::invalid_argument("A texture cannot change its size");
  PremultiplyAndUpload(_texture, image);
}

}  // namespace platform
