#pragma once

#include <string>
#include <string_view>

#include "engine/ui/utf8.h"

namespace Mirel {

// At most `count` characters from the start of a UTF-8 text; none is cut in two.
inline std::string FirstCharacters(std::string_view text, std::size_t count) {
  constexpr std::size_t kLongestCharacter = 4;
  std::string start;
  for (const std::string_view character : Utf8Characters(text.substr(0, count * kLongestCharacter))) {
    if (count-- == 0) break;
    start += character;
  }
  return start;
}

}  // namespace Mirel
