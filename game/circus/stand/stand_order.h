#pragma once

#include "engine/base/enum.h"
#include "engine/base/text.h"

BOOST_DEFINE_ENUM_CLASS(CircusFeedingPopCorn, POPCORN_GREEN, POPCORN_PINK, POPCORN_BLUE)
BOOST_DEFINE_ENUM_CLASS(CircusFeedingSugar, SUGAR_PINK, SUGAR_BLUE, SUGAR_YELLOW)

// What a customer of the stand asks for: one popcorn and one candy floss.
struct StandOrder {
  // "pink" for POPCORN_PINK and for SUGAR_PINK. The pictures of a colour have it in their names.
  template <NamedEnum Colour>
  static std::string ColourWord(Colour colour) {
    return Text::Lower(Text::Split(EnumName(colour), '_').back());
  }

  CircusFeedingPopCorn popcorn{};
  CircusFeedingSugar sugar{};
};
