#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/core/settings/language.h"
#include "framework/core/settings/text_format.h"

namespace Mirel {

struct LocalTextData {
  std::string key;
  std::string text;
};

// The texts of one language.
struct LocalizationText {
  // What shows in place of a missing text.
  static constexpr std::string_view empty = "####";

  // None unless the text is a whole, well-formed table of that format.
  static std::optional<LocalizationText> Read(std::string_view text, TextFormat format);
  // ".json" or ".xml"; empty for a format that cannot be read.
  static std::string_view Extension(TextFormat format);

  // The first entry with exactly this key. Without one, and with an empty `defVal`, it logs an error.
  std::string Item(std::string_view key, std::string_view defVal) const;

  Languages::Language loaded_lang = Languages::Language::None;
  std::vector<LocalTextData> data;
};

}  // namespace Mirel
