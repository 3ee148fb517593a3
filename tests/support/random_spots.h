#pragma once

#include <cstdint>

#include "engine/base/math.h"
#include "engine/base/random.h"

// Screen points for wild touches. Unlike the Monkey's they keep to one area, and so can spare the back button.
// The same seed gives the same points.
class RandomSpots {
 public:
  RandomSpots(std::uint32_t seed, Vec2 min, Vec2 max) : _dice(seed), _min(min), _max(max) {}

  Vec2 operator()() {
    const float y = _dice.Float(_min.y, _max.y);
    return {_dice.Float(_min.x, _max.x), y};
  }

 private:
  Dice _dice;
  Vec2 _min;
  Vec2 _max;
};
