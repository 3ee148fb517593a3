#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/event.h"
#include "engine/base/math.h"

// Pixels in memory, not premultiplied; row 0 is the bottom one.
struct Bitmap {
  struct Pixel {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;
  };

  Bitmap() = default;
  Bitmap(int columns, int rows);

  // Throws outside the bitmap.
  Pixel& At(int x, int y);
  const Pixel& At(int x, int y) const;

  int width = 0;
  int height = 0;
  std::vector<Pixel> pixels;
};

// Something to draw: a file made from the art, or a bitmap that code writes. Its size is known without its pixels.
class Picture {
 public:
  Picture(std::string name, Rect bounds, float border, glm::ivec2 pixelSize, std::filesystem::path file);
  Picture(std::string name, Rect bounds, Bitmap bitmap);

  // A picture has come into use, or its pixels were asked for: either has its file decoded.
  static Event<const Picture&>& FileNeeded();

  // The last part of its path.
  const std::string& Name() const { return _name; }
  // In world units, around the pivot.
  const Rect& Bounds() const { return _bounds; }
  // The width of the rim that does not stretch, in world units.
  float Border() const { return _border; }
  glm::ivec2 PixelSize() const { return _pixelSize; }

  // Empty for a picture that code writes.
  const std::filesystem::path& File() const { return _file; }
  // The first call decodes the file, and the picture keeps the pixels: ask when a scene is created, not during play.
  const Bitmap& ReadPixels() const;

  // The pixels of a picture that code writes. The next drawn frame shows what was changed through EditPixels.
  const Bitmap& Pixels() const { return _bitmap; }
  Bitmap& EditPixels() {
    ++_version;
    return _bitmap;
  }
  unsigned Version() const { return _version; }

 private:
  std::string _name;
  Rect _bounds;
  float _border = 0;
  glm::ivec2 _pixelSize{};
  std::filesystem::path _file;
  mutable Bitmap _bitmap;
  unsigned _version = 0;
};

// A picture stays loaded for as long as something holds it.
using PictureRef = std::shared_ptr<const Picture>;
