#pragma once

#include <string_view>
#include <vector>

// The text's characters, each of one or more bytes. Stray bytes stay with the character before them.
inline std::vector<std::string_view> Utf8Characters(std::string_view text) {
  std::vector<std::string_view> characters;
  for (std::size_t start = 0, end = 0; start < text.size(); start = end) {
    do ++end;
    while (end < text.size() && (static_cast<unsigned char>(text[end]) & 0xc0) == 0x80);
    characters.push_back(text.substr(start, end - start));
  }
  return characters;
}
