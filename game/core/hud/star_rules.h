#pragma once

#include <span>

namespace StarRules {

// A feeding game's 1 to 3 stars: the mean quality of its serves (each 0 to 1), weighed by the share of serves made.
int ForServes(std::span<const float> qualities, int expectedServes);

}  // namespace StarRules
