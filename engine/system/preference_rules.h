#pragma once

#include <cstddef>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <variant>

using PreferenceValue = std::variant<int, float, std::string>;
using PreferenceValues = std::map<std::string, PreferenceValue, std::less<>>;

// The values that the game can mean. A stored value outside them is damage, as one of the wrong type is.
class PreferenceRules {
 public:
  // Far above any text the game keeps; a longer one would be rewritten at every save.
  static constexpr std::size_t kLongestText = 4096;

  // The key holds a whole number from `least` to `most`.
  void Whole(std::string key, int least, int most) { _wholes.insert_or_assign(std::move(key), std::pair(least, most)); }

  bool Allow(std::string_view key, const PreferenceValue& value) const;

 private:
  std::map<std::string, std::pair<int, int>, std::less<>> _wholes;
};
