#pragma once

#include <string>

#include "engine/base/enum.h"
#include "engine/base/text.h"

BOOST_DEFINE_ENUM_CLASS(FairFeedingCandies, CANDIES_RED, CANDIES_BLUE, CANDIES_GREEN)
BOOST_DEFINE_ENUM_CLASS(FairFeedingLollipop, LOLLIPOP_ROUND, LOLLIPOP_CONVEX, LOLLIPOP_SPHERICAL, LOLLIPOP_ELONGATED)

// "red", "convex" and so on. The names of a sweet's pictures end in its word.
template <NamedEnum Sweet>
std::string SweetWord(Sweet sweet) {
  return Text::Lower(Text::Split(EnumName(sweet), '_').back());
}

struct FairFeedingWish {
  FairFeedingCandies candies{};
  FairFeedingLollipop lollipop{};
};
