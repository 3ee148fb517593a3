/*
 * Breaks a text into lines that suit a box, and each line into runs of one emphasis.
 * TextLayout::Of strips the tags first if the style is rich, BreakIntoLines runs a fresh
 * Typesetter for each size it tries, and Of then adds the runs to the chosen lines. All measuring
 * goes through InterfaceFont, at a width for size 1 that is scaled up.
 */
#include "engine/ui/text_layout.h"

#include <algorithm>
#include <limits>
#include <span>

#include "engine/base/text.h"
#include "engine/content/content.h"
#include "engine/runtime.h"
#include "engine/ui/utf8.h"
#include "platform/font.h"

namespace {

// Each try at a best fit is this much of the last.
constexpr float kShrinkStep = 0.95f;

struct Fonts {
  platform::Font plain{Content::EngineSettings().font};
  platform::Font bold{Content::EngineSettings().boldFont};
};

// Fills lines of one size word by word.
class Typesetter {
 public:
  Typesetter(float size, bool bold, float width) : _bold(bold), _width(width) {
    _layout.size = size;
    _layout.lineHeight = InterfaceFont(bold).LineHeight() * size;
  }

  void AddParagraph(const std::string& paragraph) {
    _layout.lines.emplace_back();
    // A paragraph that fits goes in whole. With infinite width each one ends here, so no word is
    // ever broken.
    if (TryAppend(paragraph)) return;
    for (const std::string& word : Text::Split(paragraph, ' ')) {
      if (!Line().text.empty()) {
        // The space is tried together with its word, so it is dropped where the line breaks.
        if (TryAppend(" " + word)) continue;
        _layout.lines.emplace_back();
      }
      if (!TryAppend(word)) BreakWord(word);
    }
  }

  bool BrokeAWord() const { return _brokeAWord; }
  const TextLayout& Result() const { return _layout; }

 private:
  TextLayout::Line& Line() { return _layout.lines.back(); }
  float Measure(const std::string& text) const { return InterfaceFont(_bold).Width(text, _bold) * _layout.size; }

  bool TryAppend(const std::string& more) {
    const std::string longer = Line().text + more;
    const float width = Measure(longer);
    if (width > _width) return false;
    Line() = {longer, width};
    return true;
  }

  void BreakWord(const std::string& word) {
    _brokeAWord = true;
    for (const std::string_view each : Utf8Characters(word)) {
      const std::string character(each);
      if (TryAppend(character)) continue;
      if (!Line().text.empty()) _layout.lines.emplace_back();
      // A character wider than the box is placed all the same, alone on its line; otherwise a very
      // narrow box could hold no text.
      Line() = {character, Measure(character)};
    }
  }

  bool _bold;
  float _width;
  bool _brokeAWord = false;
  TextLayout _layout;
};

// A rich text is measured as if all of it were bold, so that every line has room.
TextLayout BreakIntoLines(const std::string& text, const TextStyle& style, Vec2 box) {
  const float width = style.wrap && box.x > 0 ? box.x : std::numeric_limits<float>::infinity();
  // The floor of 1 keeps the shrinking finite even if minSize is 0.
  const float smallest = std::max(style.minSize, 1.f);
  for (float size = style.size;; size = std::max(size * kShrinkStep, smallest)) {
    Typesetter typesetter(size, style.bold || style.rich, width);
    for (const std::string& paragraph : Text::Split(text, '\n')) typesetter.AddParagraph(paragraph);
    const Vec2 extent = typesetter.Result().Extent();
    const bool fits = !typesetter.BrokeAWord() && extent.x <= box.x && extent.y <= box.y;
    // Sizes go 40, 38, 36.1 and so on, and the last try is exactly the smallest, which is returned
    // whether it fits or not. The negated comparison also ends the loop for a size that is NaN.
    if (fits || !style.bestFit || !(size > smallest)) return typesetter.Result();
  }
}

// Needs one emphasis for each byte of the line's text. The width is summed again from the runs,
// because the line was measured as all bold.
void SplitIntoRuns(TextLayout::Line& line, std::span<const RichText::Emphasis> emphases, float size) {
  for (std::size_t i = 0; i < emphases.size(); ++i) {
    if (i == 0 || emphases[i] != emphases[i - 1]) line.runs.push_back({.emphasis = emphases[i]});
    line.runs.back().text += line.text[i];
  }
  line.width = 0;
  for (TextLayout::Run& run : line.runs) {
    run.x = line.width;
    line.width += InterfaceFont(run.emphasis.bold).Width(run.text, run.emphasis.bold) * size;
  }
}

}  // namespace

const platform::Font& InterfaceFont(bool bold) {
  const Fonts& fonts = Runtime::State<Fonts>();
  return bold ? fonts.bold : fonts.plain;
}

TextLayout TextLayout::Of(const std::string& text, const TextStyle& style, Vec2 box) {
  if (!style.rich) {
    TextLayout layout = BreakIntoLines(text, style, box);
    for (Line& line : layout.lines) line.runs.push_back({line.text, {.bold = style.bold}});
    return layout;
  }
  const RichText rich(text);
  TextLayout layout = BreakIntoLines(rich.plain, style, box);
  std::size_t next = 0;
  for (Line& line : layout.lines) {
    // Lines are verbatim pieces of the plain text, but the spaces and line feeds at breaks are
    // gone. Searching from the end of the last line skips them: when "ab cd" breaks in two, next
    // is 2 after "ab", and "cd" is found at 3. This keeps the emphases matched to their bytes.
    next = rich.plain.find(line.text, next);
    SplitIntoRuns(line, std::span(rich.emphases).subspan(next, line.text.size()), layout.size);
    next += line.text.size();
  }
  return layout;
}

Vec2 TextLayout::Extent() const {
  float width = 0;
  for (const Line& line : lines) width = std::max(width, line.width);
  return {width, lineHeight * static_cast<float>(lines.size())};
}
