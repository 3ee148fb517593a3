/*
 * Draws text from pictures of its runs, which it keeps until something that their pixels depend on
 * changes. Draw gathers those things in a Look, and Rasterise builds the layout and the pictures
 * anew when it differs from the last one. DrawRuns then places them, all outlines first and the
 * letters over them. Alignment and the label's colours are applied only in placing, so changing
 * them rasterises nothing.
 */
#include "engine/ui/label.h"

#include <algorithm>
#include <cmath>

#include "engine/content/fields.h"
#include "engine/draw/painter.h"
#include "engine/ui/interface.h"
#include "platform/font.h"

namespace {

// Larger letters are stretched, which keeps a line within what a texture can hold.
constexpr int kLargestFontPixels = 400;
constexpr float kWidestLinePixels = 4000;

// An animated scale must not rasterise anew in every frame: below 1 it changes nothing, above 1 it counts in halves.
float Sharpness(const Graphic::Placement& placement) {
  // Keeps a scale just above a step from jumping to the next: 1.04 gives ceil(1.98) / 2 = 1, while
  // 1.2 gives ceil(2.3) / 2 = 1.5.
  constexpr float kTolerance = 0.1f;
  const float enlargement = glm::length(placement.toScreen.y) / placement.canvasScale;
  const float pixelsPerUnit = placement.canvasScale * std::max(1.f, std::ceil(2 * enlargement - kTolerance) / 2);
  // A camera that moves makes the scale waver in its last digits.
  return std::ceil(pixelsPerUnit * 256 - 0.5f) / 256;
}

// Only the alpha is kept, and the rows are flipped, since the bounds run upwards. With an origin
// of (2, 3), a size of 40 by 20 and 2 pixels to a unit, they go from (-1, -8.5) to (19, 1.5).
PictureRef ToPicture(const platform::TextImage& text, float pixelsPerUnit) {
  const glm::ivec2 size = text.image.size;
  // DrawRuns skips a null picture.
  if (text.image.pixels.empty()) return nullptr;
  Bitmap bitmap(size.x, size.y);
  for (int y = 0; y < size.y; ++y) {
    for (int x = 0; x < size.x; ++x) bitmap.At(x, size.y - 1 - y) = {255, 255, 255, text.image.At(x, y).a};
  }
  const Vec2 corner(-text.origin.x, text.origin.y - static_cast<float>(size.y));
  const Rect bounds{corner / pixelsPerUnit, (corner + Vec2(size)) / pixelsPerUnit};
  return std::make_shared<Picture>("text", bounds, std::move(bitmap));
}

}  // namespace

void Label::SetOutline(float width, Color color) {
  _outline = width;
  _outlineColor = color;
}

TextLayout Label::Layout() const { return TextLayout::Of(_text, _style, Interface::AreaOf(Self()).Size()); }

void Label::Rasterise(Look look) {
  // Stored before anything can return, so a look that yields no runs isn't tried again in every
  // frame.
  _drawnLook = std::move(look);
  _drawnLayout = TextLayout::Of(_text, _style, _drawnLook.box);
  _drawnRuns.clear();
  // Written so that NaN returns too; the size is a divisor below.
  if (!(_drawnLayout.size > 0)) return;

  const float wanted = std::min(_drawnLook.pixelsPerUnit, kWidestLinePixels / std::max(_drawnLayout.Extent().x, 1.f));
  const int fontPixels = std::clamp(ToInt(std::round(_drawnLayout.size * wanted)), 1, kLargestFontPixels);
  // Worked out again from the whole font size, so the pictures keep the size that the layout
  // counted on: 40 units at 1.01 round to 40 pixels, which is exactly 1 to a unit.
  const float pixelsPerUnit = static_cast<float>(fontPixels) / _drawnLayout.size;
  // A thin outline still gets one pixel; a width of 0 draws none, as the loop checks.
  const int outlinePixels = std::max(ToInt(std::round(_outline * pixelsPerUnit)), 1);
  const auto draw = [&](const TextLayout::Run& run, int outline) {
    const bool bold = run.emphasis.bold;
    return ToPicture(InterfaceFont(bold).Rasterise(run.text, fontPixels, bold, outline), pixelsPerUnit);
  };
  for (std::size_t line = 0; line < _drawnLayout.lines.size(); ++line) {
    for (const TextLayout::Run& run : _drawnLayout.lines[line].runs) {
      _drawnRuns.push_back(
          {draw(run, 0), _outline > 0 ? draw(run, outlinePixels) : nullptr, line, run.x, run.emphasis.color});
    }
  }
}

void Label::DrawRuns(Painter& painter, const Placement& placement, PictureRef DrawnRun::* part, Color color) const {
  const Vec2 share = ShareOf(_align);
  const Vec2 anchor = PointIn(placement.area, share);
  // The first line's top: at the anchor for the top row of alignments, half the text's height
  // above it for the middle row, and all of it for the bottom row.
  const float top = anchor.y + _drawnLayout.Extent().y * (1 - share.y);
  for (const DrawnRun& run : _drawnRuns) {
    const PictureRef& picture = run.*part;
    if (!picture) continue;
    // Each line is aligned by its own width: one of 200 units with a share of 0.5 starts 100 left
    // of the anchor.
    const Vec2 start(anchor.x - _drawnLayout.lines[run.line].width * share.x + run.x,
                     top - _drawnLayout.lineHeight * static_cast<float>(run.line));
    Matrix toScreen = placement.toScreen;
    // Letters that start between two pixels are blurred.
    toScreen.origin = glm::round(toScreen * start);
    // A run's own colour takes the label's alpha, so it fades along with the rest; outlines ignore
    // it.
    const Color own = run.color && part == &DrawnRun::letters ? run.color->WithAlpha(color.a) : color;
    painter.Quad(picture, toScreen, picture->Bounds(), own * placement.tint);
  }
}

void Label::Draw(Painter& painter, const Placement& placement) {
  if (_text.empty()) return;
  Look look{_text, _style, placement.area.Size(), _outline, Sharpness(placement)};
  if (look != _drawnLook) Rasterise(std::move(look));
  // The outline has a colour of its own, so the label's alpha must be multiplied in.
  DrawRuns(painter, placement, &DrawnRun::outline, _outlineColor.WithAlpha(_outlineColor.a * Alpha()));
  DrawRuns(painter, placement, &DrawnRun::letters, Tint());
}

void Label::ListFields(Fields& fields) {
  Visual::ListFields(fields);
  fields.Optional("text", _text);
  fields.Optional("size", _style.size);
  fields.Optional("align", _align);
  fields.Optional("bold", _style.bold);
  fields.Optional("wrap", _style.wrap);
  fields.Optional("bestFit", _style.bestFit);
  fields.Optional("minSize", _style.minSize);
  fields.Optional("outline", _outline);
  fields.Optional("outlineColor", _outlineColor);
  fields.Check(_style.size > 0, "a label's size must be above 0");
}
