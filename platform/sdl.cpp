/*
 * Turns SDL's failures into exceptions, resets the renderer's idea of OpenGL's state, and copies
 * surfaces into images; a conversion that fails ends in the same throwing helper.
 */
#include "platform/sdl.h"

#include <fmt/format.h>

#include <array>
#include <stdexcept>

namespace platform {

void ThrowSdlError(std::string_view what) {
  // SDL keeps an error text for each thread, and by itself frees only those of the threads that it started.
  thread_local const struct AtThreadEnd {
    ~AtThreadEnd() { SDL_TLSCleanup(); }
  } kCleanup;
  throw std::runtime_error(fmt::format("{}: {}", what, SDL_GetError()));
}

void ForgetDrawState(SDL_Renderer* renderer) {
  // All three corners lie on one point, so the triangle covers no pixel.
  const std::array<SDL_Vertex, 3> nothing{};
  SDL_RenderGeometry(renderer, nullptr, nothing.data(), static_cast<int>(nothing.size()), nullptr, 0);
}

Image TakeImage(SDL_Surface* surface) {
  using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
  Surface source(surface, SDL_FreeSurface);
  if (source->format->format != SDL_PIXELFORMAT_RGBA32) {
    // The conversion reads `surface` before reset frees it.
    source.reset(SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0));
    if (!source) ThrowSdlError("Cannot convert a picture");
  }
  Image image({source->w, source->h});
  // Rows of a surface may be padded to `pitch`; the image's are tight, so 5 pixels take 20 bytes.
  SDL_ConvertPixels(source->w, source->h, SDL_PIXELFORMAT_RGBA32, source->pixels, source->pitch, SDL_PIXELFORMAT_RGBA32,
                    image.pixels.data(), source->w * static_cast<int>(sizeof(Rgba)));
  return image;
}

}  // namespace platform
