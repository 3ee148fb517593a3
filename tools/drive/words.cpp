/*
 * Takes a command line apart from the front. `_rest` is trimmed at both ends after each read, so
 * being empty is the one test for the end of the line. It is a view, so the text given to the
 * constructor must outlive the object.
 */
#include "tools/drive/words.h"

#include <fmt/format.h>

#include <cmath>
#include <utility>

#include "engine/base/text.h"

namespace {

constexpr std::string_view kSpaces = " \t\r";

std::string_view Trimmed(std::string_view text) {
  // Blank text gives npos, which min cuts down to the size. Below, npos + 1 wraps to 0, so the
  // result is empty.
  text.remove_prefix(std::min(text.find_first_not_of(kSpaces), text.size()));
  return text.substr(0, text.find_last_not_of(kSpaces) + 1);
}

}  // namespace

Words::Words(std::string_view line) : _rest(Trimmed(line)) {}

std::string Words::Word() {
  if (_rest.empty()) throw std::invalid_argument("a word is missing");
  // For the last word no space is found, and npos takes all that is left.
  const std::string_view word = _rest.substr(0, _rest.find_first_of(kSpaces));
  _rest = Trimmed(_rest.substr(word.size()));
  return std::string(word);
}

std::string Words::Rest() {
  if (_rest.empty()) throw std::invalid_argument("a word is missing");
  return std::string(std::exchange(_rest, {}));
}

float Words::Number() {
  const std::string word = Word();
  const std::optional<float> number = Text::ParseFloat(word);
  if (!number || !std::isfinite(*number)) throw std::invalid_argument(fmt::format("\"{}\" is not a number", word));
  return *number;
}

Vec2 Words::Point() {
  const float x = Number();
  return {x, Number()};
}

float Words::Seconds() {
  const float seconds = Number();
  if (seconds < 0) throw std::invalid_argument("the seconds cannot be negative");
  return seconds;
}

// An absent finger means 0. For "2 x", Word takes the 2 and End throws over the x.
int Words::OptionalFinger() {
  if (_rest.empty()) return 0;
  const std::optional<int> finger = Text::ParseInt(Word());
  if (!finger || *finger < 0) throw std::invalid_argument("a finger is a whole number from 0");
  End();
  return *finger;
}

void Words::End() const {
  if (!_rest.empty()) throw std::invalid_argument(fmt::format("\"{}\" is too much", _rest));
}
