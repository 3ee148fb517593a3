#include "platform/image.h"

#include <SDL2/SDL_image.h>

#include "platform/sdl.h"

namespace platform {

Rgba Premultiplied(Rgba color) {
  const auto scaled = [&](std::uint8_t channel) { return static_cast<std::uint8_t>((channel * color.a + 127) / 255); };
  return {scaled(color.r), scaled(color.g), scaled(color.b), color.a};
}

Image LoadPng(const std::filesystem::path& file) {
  // The reader would otherwise set itself up on first use, unguarded.
  [[maybe_unused]] static const int kReady = IMG_Init(IMG_INIT_PNG);
  SDL_Surface* surface = IMG_Load(file.c_str());
  if (!surface) ThrowSdlError("Cannot read " + file.string());
  return TakeImage(surface);
}

void SavePng(const Image& image, const std::filesystem::path& file) {
  SDL_Surface* surface =
      SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Rgba*>(image.pixels.data()), image.size.x, image.size.y, 32,
                                         image.size.x * static_cast<int>(sizeof(Rgba)), SDL_PIXELFORMAT_RGBA32);
  const bool saved = surface && IMG_SavePNG(surface, file.c_str()) == 0;
  SDL_FreeSurface(surface);
  if (!saved) ThrowSdlError("Cannot write " + file.string());
}

}  // namespace platform
