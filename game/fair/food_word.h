#pragma once

#include <string>

#include "engine/base/enum.h"
#include "engine/base/text.h"

// The word by which the names of objects and pictures stand for a member: "kiwi" for INGREDIENT_KIWI.
template <NamedEnum Food>
std::string FoodWord(Food food) {
  return Text::Lower(Text::Split(EnumName(food), '_').back());
}
