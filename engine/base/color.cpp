/*
 * Parses hex colours and blends colours channel by channel.
 */
#include "engine/base/color.h"

#include <charconv>
#include <cmath>
#include <cstdint>

std::optional<Color> Color::FromHex(std::string_view text) {
  if (text.starts_with('#')) text.remove_prefix(1);
  if (text.size() != 6 && text.size() != 8) return {};
  std::uint32_t bits = 0;
  const char* end = text.data() + text.size();
  // Parsing stops at the first character that is no hex digit, so "12G456" gives nothing.
  if (std::from_chars(text.data(), end, bits, 16).ptr != end) return {};
  // Six digits are made opaque: FF8000 becomes FF8000FF.
  if (text.size() == 6) bits = bits << 8 | 0xff;
  const auto byte = [bits](int shift) { return static_cast<int>(bits >> shift & 0xff); };
  return FromBytes(byte(24), byte(16), byte(8), byte(0));
}

// A share outside 0 to 1 extrapolates.
Color Mix(const Color& from, const Color& to, float share) {
  return {std::lerp(from.r, to.r, share), std::lerp(from.g, to.g, share), std::lerp(from.b, to.b, share),
          std::lerp(from.a, to.a, share)};
}
