#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/draw/picture.h"
#include "engine/ui/align.h"
#include "engine/ui/graphic.h"
#include "engine/ui/text_layout.h"

// UTF-8 text in its object's rectangle. Fields: `text`, `size` (40), `align` (Center), `bold`, `wrap` (true), `bestFit`
// (shrink from `size` until it fits), `minSize` (10), `outline` (its width), `outlineColor`, and those of Visual.
class Label : public Graphic {
 public:
  const std::string& Text() const { return _text; }
  void SetText(std::string text) { _text = std::move(text); }

  float Size() const { return _style.size; }
  void SetSize(float size) { _style.size = size; }
  // The tags of RichText then choose each part's weight and colour.
  void SetRich(bool rich) { _style.rich = rich; }
  void SetBestFit(bool bestFit) { _style.bestFit = bestFit; }
  Align Alignment() const { return _align; }
  void SetAlignment(Align align) { _align = align; }
  void SetOutline(float width, Color color);

  // Its lines as they show in its present rectangle.
  TextLayout Layout() const;

  void Draw(Painter& painter, const Placement& placement) override;
  void ListFields(Fields& fields) override;

 private:
  // All that the pixels depend on.
  struct Look {
    std::string text;
    TextStyle style;
    Vec2 box{};
    float outline = 0;
    float pixelsPerUnit = 0;

    bool operator==(const Look&) const = default;
  };
  // White pictures, to be tinted; their bounds count from the run's top left.
  struct DrawnRun {
    PictureRef letters;
    PictureRef outline;
    std::size_t line = 0;
    float x = 0;
    std::optional<Color> color;
  };

  void Rasterise(Look look);
  void DrawRuns(Painter& painter, const Placement& placement, PictureRef DrawnRun::* part, Color color) const;

  std::string _text;
  TextStyle _style;
  Align _align = Align::Center;
  float _outline = 0;
  Color _outlineColor = Color::FromBytes(0x4a, 0x2c, 0x2a);

  Look _drawnLook;
  TextLayout _drawnLayout;
  std::vector<DrawnRun> _drawnRuns;
};
