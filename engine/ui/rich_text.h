#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/color.h"

// A text without its tags <b>, </b>, <color=red>, <color=orange> and </color>, and what they made of each byte.
struct RichText {
  struct Emphasis {
    bool bold = false;
    std::optional<Color> color;

    bool operator==(const Emphasis&) const = default;
  };

  explicit RichText(std::string_view marked);

  std::string plain;
  std::vector<Emphasis> emphases;
};
