#pragma once

#include <span>

// The ratings that several games share. Each gives 1 to 3 stars.
namespace StarRules {

// A finding game: of seven kinds, four earn two stars and six earn three.
int ForFinds(int found, int wanted);

// A feeding game: the mean quality of the serves, from 0 to 1, weighed by how many of the expected serves were made.
int ForServes(std::span<const float> qualities, int expectedServes);

}  // namespace StarRules
