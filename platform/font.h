#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "platform/image.h"

namespace platform {

// One line of text as white pixels, to be tinted when drawn.
struct TextImage {
  Image image;
  // Where the line's top left corner lies in the image; an outline reaches beyond it.
  glm::vec2 origin{0};
};

// Measures and rasterises single lines of UTF-8 text. It needs no window and no GPU.
class Font {
 public:
  explicit Font(const std::filesystem::path& file);
  ~Font();

  // Measures are those of font size 1: multiply them by the size.
  float Width(const std::string& line, bool bold = false) const;
  float LineHeight() const;

  // With an outline, the letters are thickened by that many pixels; draw that first, and the plain letters over it.
  // A line with nothing to show gives an empty image.
  TextImage Rasterise(const std::string& line, int size, bool bold = false, int outline = 0) const;

 private:
  struct Faces;
  std::unique_ptr<Faces> _faces;
};

}  // namespace platform
