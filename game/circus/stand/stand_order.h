#pragma once

#include "engine/base/enum.h"

BOOST_DEFINE_ENUM_CLASS(CircusFeedingPopCorn, POPCORN_GREEN, POPCORN_PINK, POPCORN_BLUE)
BOOST_DEFINE_ENUM_CLASS(CircusFeedingSugar, SUGAR_PINK, SUGAR_BLUE, SUGAR_YELLOW)

// What a customer of the stand asks for: one popcorn and one candy floss. The pictures of a colour have its
// EnumWord in their names.
struct StandOrder {
  CircusFeedingPopCorn popcorn{};
  CircusFeedingSugar sugar{};
};
