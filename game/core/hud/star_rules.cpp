#include "game/core/hud/star_rules.h"

#include <algorithm>
#include <numeric>

#include "engine/base/math.h"

namespace {

constexpr float kShareOfOneStar = 0.3f;

float Share(float part, float whole) { return whole > 0 ? std::clamp(part / whole, 0.f, 1.f) : 0; }

}  // namespace

int StarRules::ForServes(std::span<const float> qualities, int expectedServes) {
  const auto serves = static_cast<float>(qualities.size());
  // The last serve first: at a star's threshold, the order of the additions decides.
  const float mean = Share(std::accumulate(qualities.rbegin(), qualities.rend(), 0.f), serves);
  return std::clamp(ToInt(mean * Share(serves, static_cast<float>(expectedServes)) / kShareOfOneStar), 1, 3);
}
