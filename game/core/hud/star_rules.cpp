#include "game/core/hud/star_rules.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "engine/base/math.h"

namespace {

constexpr float kShareOfOneStar = 0.3f;

int OneToThree(float stars) { return std::clamp(ToInt(stars), 1, 3); }

float Share(float part, float whole) { return whole > 0 ? std::clamp(part / whole, 0.f, 1.f) : 0; }

}  // namespace

int StarRules::ForFinds(int found, int wanted) {
  return OneToThree(std::nearbyint(Share(static_cast<float>(found), static_cast<float>(wanted)) / kShareOfOneStar));
}

int StarRules::ForServes(std::span<const float> qualities, int expectedServes) {
  const auto serves = static_cast<float>(qualities.size());
  // The last serve first: at a star's threshold, the order of the additions decides.
  const float mean = Share(std::accumulate(qualities.rbegin(), qualities.rend(), 0.f), serves);
  return OneToThree(mean * Share(serves, static_cast<float>(expectedServes)) / kShareOfOneStar);
}
