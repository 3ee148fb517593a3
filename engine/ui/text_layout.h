#pragma once

#include <string>
#include <vector>

#include "engine/base/math.h"
#include "engine/ui/rich_text.h"

namespace platform {
class Font;
}

struct TextStyle {
  float size = 40;
  bool bold = false;
  // The text holds the tags of RichText.
  bool rich = false;
  bool wrap = true;
  // Shrinks the text, down to `minSize`, until it fits its box with no word broken.
  bool bestFit = false;
  float minSize = 10;

  bool operator==(const TextStyle&) const = default;
};

// A text broken into lines.
struct TextLayout {
  // A stretch of one weight and colour, which begins at `x` in its line.
  struct Run {
    std::string text;
    RichText::Emphasis emphasis;
    float x = 0;
  };
  struct Line {
    std::string text;
    float width = 0;
    std::vector<Run> runs;
  };

  static TextLayout Of(const std::string& text, const TextStyle& style, Vec2 box);

  Vec2 Extent() const;

  std::vector<Line> lines;
  float size = 0;
  float lineHeight = 0;
};

// One of the two fonts that engine.yaml names, opened on first use.
const platform::Font& InterfaceFont(bool bold);
