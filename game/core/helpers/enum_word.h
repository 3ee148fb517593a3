#pragma once

#include <string>

#include "engine/base/enum.h"
#include "engine/base/text.h"

// The member's name in lower case, without its prefix: "hotdog" for FOOD_HOTDOG. Scenes name their objects by it.
template <NamedEnum E>
std::string EnumWord(E member) {
  const std::string name = EnumName(member);
  return Text::Lower(name.substr(name.find('_') + 1));
}
