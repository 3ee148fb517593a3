/*
 * Pairs one candy with one lollipop as an order; a default wish holds the first member of each
 * enum.
 */
#pragma once

#include "engine/base/enum.h"
#include "game/core/helpers/enum_word.h"

BOOST_DEFINE_ENUM_CLASS(FairFeedingCandies, CANDIES_RED, CANDIES_BLUE, CANDIES_GREEN)
BOOST_DEFINE_ENUM_CLASS(FairFeedingLollipop, LOLLIPOP_ROUND, LOLLIPOP_CONVEX, LOLLIPOP_SPHERICAL, LOLLIPOP_ELONGATED)

struct FairFeedingWish {
  FairFeedingCandies candies{};
  FairFeedingLollipop lollipop{};
};
