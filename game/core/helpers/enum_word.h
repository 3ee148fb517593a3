#pragma once

#include <string>
#include <string_view>

#include "engine/base/enum.h"
#include "engine/base/text.h"

// The member's name in lower case, without its prefix: "hotdog" for FOOD_HOTDOG. Scenes name their objects by it.
template <NamedEnum E>
std::string EnumWord(E member) {
  const std::string name = EnumName(member);
  return Text::Lower(name.substr(name.find('_') + 1));
}

// Whether an object's or a picture's name holds the member's word, in any case.
template <NamedEnum E>
bool StandsFor(std::string_view name, E member) {
  return Text::Contains(Text::Lower(name), EnumWord(member));
}
