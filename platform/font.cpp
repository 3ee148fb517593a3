#include "platform/font.h"

#include <SDL2/SDL_ttf.h>

#include <algorithm>

#include "platform/sdl.h"

namespace platform {
namespace {

// Large enough that rounding to whole pixels does not show in a measure.
constexpr int kMeasuringSize = 256;

using Face = std::unique_ptr<TTF_Font, decltype(&TTF_CloseFont)>;

struct Library {
  Library() { TTF_Init(); }
  ~Library() { TTF_Quit(); }
};

Face OpenFace(const std::filesystem::path& file) {
  Face face(TTF_OpenFont(file.c_str(), kMeasuringSize), TTF_CloseFont);
  if (!face) ThrowSdlError("Cannot read the font " + file.string());
  // Placed between pixels, text keeps its proportions at every size.
  TTF_SetFontHinting(face.get(), TTF_HINTING_LIGHT_SUBPIXEL);
  return face;
}

// How far a bold letter reaches beyond a plain one. The advances stay, so both measure almost the same.
constexpr float kBoldGrowth = 0.02f;

TextImage Render(TTF_Font* face, const std::string& line, int stroke) {
  TTF_SetFontOutline(face, stroke);
  SDL_Surface* surface = TTF_RenderUTF8_Blended(face, line.c_str(), {255, 255, 255, 255});
  if (!surface) return {};
  return {TakeImage(surface), glm::vec2(static_cast<float>(stroke))};
}

// A stroke is hollow where the letter is thicker than it.
void FillStroke(TextImage& stroke, const Image& letters) {
  const glm::ivec2 at(stroke.origin);
  Image& image = stroke.image;
  for (int y = 0; y < std::min(letters.size.y, image.size.y - at.y); ++y) {
    for (int x = 0; x < std::min(letters.size.x, image.size.x - at.x); ++x) {
      Rgba& pixel = image.pixels[(y + at.y) * image.size.x + x + at.x];
      pixel = {255, 255, 255, std::max(pixel.a, letters.At(x, y).a)};
    }
  }
}

}  // namespace

// Changing a face's size empties its glyph cache, so measuring has a face of its own.
struct Font::Faces {
  explicit Faces(const std::filesystem::path& file) : measuring(OpenFace(file)), drawing(OpenFace(file)) {}

  Library library;
  Face measuring;
  Face drawing;
};

Font::Font(const std::filesystem::path& file) : _faces(std::make_unique<Faces>(file)) {}

Font::~Font() = default;

float Font::Width(const std::string& line, bool bold) const {
  int width = 0;
  if (line.empty() || TTF_SizeUTF8(_faces->measuring.get(), line.c_str(), &width, nullptr) != 0) return 0;
  return static_cast<float>(width) / kMeasuringSize + (bold ? kBoldGrowth : 0);
}

float Font::LineHeight() const { return static_cast<float>(TTF_FontHeight(_faces->measuring.get())) / kMeasuringSize; }

TextImage Font::Rasterise(const std::string& line, int size, bool bold, int outline) const {
  TTF_Font* face = _faces->drawing.get();
  if (size < 1 || TTF_SetFontSize(face, size) != 0) return {};
  TextImage letters = Render(face, line, 0);
  const int stroke = outline + (bold ? static_cast<int>(std::lround(size * kBoldGrowth)) : 0);
  if (stroke <= 0) return letters;
  TextImage thickened = Render(face, line, stroke);
  FillStroke(thickened, letters.image);
  return thickened;
}

}  // namespace platform
