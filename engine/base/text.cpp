/*
 * Changes, splits and reads text without consulting the locale, and gives types readable names.
 */
#include "engine/base/text.h"

#include <boost/core/demangle.hpp>
#include <charconv>
#include <cmath>

namespace {

template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
  Number number{};
  const char* end = text.data() + text.size();
  const auto result = std::from_chars(text.data(), end, number);
  // from_chars stops at the first character that does not fit, so the end must be reached too:
  // "12px" gives none, as does "1.5" read as an int. For a float it also accepts "inf" and "nan",
  // which the last test turns away.
  if (result.ec != std::errc() || result.ptr != end || !std::isfinite(number)) return {};
  return number;
}

}  // namespace

namespace Text {

std::string Lower(std::string_view text) {
  std::string lower(text);
  for (char& letter : lower) {
    if (letter >= 'A' && letter <= 'Z') letter = static_cast<char>(letter - 'A' + 'a');
  }
  return lower;
}

bool Contains(std::string_view text, std::string_view part) { return text.find(part) != std::string_view::npos; }

std::vector<std::string> Split(std::string_view text, char separator) {
  std::vector<std::string> pieces;
  for (std::size_t end = 0; (end = text.find(separator)) != std::string_view::npos; text.remove_prefix(end + 1)) {
    pieces.emplace_back(text.substr(0, end));
  }
  // What follows the last separator, perhaps nothing: "a,,b," gives four pieces, the second and
  // fourth empty, and empty text gives one empty piece.
  pieces.emplace_back(text);
  return pieces;
}

std::optional<int> ParseInt(std::string_view text) { return ParseNumber<int>(text); }
std::optional<float> ParseFloat(std::string_view text) { return ParseNumber<float>(text); }

std::string TypeName(const std::type_info& type) { return boost::core::demangle(type.name()); }

}  // namespace Text
