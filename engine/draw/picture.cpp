/*
 * Holds pictures that code writes and pictures that come from a file, whose pixels are decoded
 * only when asked for and then kept. Access to single pixels is checked against the bitmap's
 * sides.
 */
#include "engine/draw/picture.h"

#include <fmt/format.h>

#include <stdexcept>

#include "engine/runtime.h"
#include "platform/image.h"

namespace {

struct Watchers {
  Event<const Picture&> fileNeeded;
};

std::size_t IndexOf(const Bitmap& bitmap, int x, int y) {
  if (x < 0 || y < 0 || x >= bitmap.width || y >= bitmap.height) {
    throw std::out_of_range(fmt::format("({}, {}) is outside a bitmap of {}x{}", x, y, bitmap.width, bitmap.height));
  }
  return static_cast<std::size_t>(y) * bitmap.width + x;
}

}  // namespace

Bitmap::Bitmap(int columns, int rows)
    : width(std::max(columns, 0)), height(std::max(rows, 0)), pixels(static_cast<std::size_t>(width) * height) {}

Bitmap::Pixel& Bitmap::At(int x, int y) { return pixels[IndexOf(*this, x, y)]; }

const Bitmap::Pixel& Bitmap::At(int x, int y) const { return pixels[IndexOf(*this, x, y)]; }

Picture::Picture(std::string name, Rect bounds, float border, glm::ivec2 pixelSize, std::filesystem::path file)
    : _name(std::move(name)), _bounds(bounds), _border(border), _pixelSize(pixelSize), _file(std::move(file)) {}

Picture::Picture(std::string name, Rect bounds, Bitmap bitmap)
    : _name(std::move(name)), _bounds(bounds), _pixelSize(bitmap.width, bitmap.height), _bitmap(std::move(bitmap)) {}

Event<const Picture&>& Picture::FileNeeded() { return Runtime::State<Watchers>().fileNeeded; }

const Bitmap& Picture::ReadPixels() const {
  if (_file.empty() || !_bitmap.pixels.empty()) return _bitmap;
  FileNeeded().Raise(*this);
  const platform::Image image = platform::LoadPng(_file);
  Bitmap bitmap(image.size.x, image.size.y);
  for (int y = 0; y < bitmap.height; ++y) {
    for (int x = 0; x < bitmap.width; ++x) {
      // The image's rows run from the top: of 4 rows, row 0 here is its row 3.
      const auto [r, g, b, a] = image.At(x, bitmap.height - 1 - y);
      bitmap.At(x, y) = {r, g, b, a};
    }
  }
  // Kept only once complete, so a load that throws leaves the next call to try again.
  return _bitmap = std::move(bitmap);
}
