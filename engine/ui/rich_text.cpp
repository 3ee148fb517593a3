/*
 * Strips the known tags in one pass and records the emphasis in force for each byte that remains,
 * so that plain and emphases stay equally long.
 */
#include "engine/ui/rich_text.h"

namespace {

constexpr Color kRed{1, 0, 0, 1};
constexpr Color kOrange{1, 0.65f, 0, 1};

}  // namespace

RichText::RichText(std::string_view marked) {
  const auto skip = [&marked](std::string_view tag) {
    const bool isNext = marked.starts_with(tag);
    if (isNext) marked.remove_prefix(tag.size());
    return isNext;
  };
  for (Emphasis emphasis; !marked.empty();) {
    if (skip("<b>")) {
      emphasis.bold = true;
    } else if (skip("</b>")) {
      emphasis.bold = false;
    } else if (skip("<color=red>")) {
      emphasis.color = kRed;
    } else if (skip("<color=orange>")) {
      emphasis.color = kOrange;
    } else if (skip("</color>")) {
      // Colours do not nest: closing an orange inside a red leaves no colour.
      emphasis.color.reset();
    } else {
      plain += marked.front();
      emphases.push_back(emphasis);
      marked.remove_prefix(1);
    }
  }
}
