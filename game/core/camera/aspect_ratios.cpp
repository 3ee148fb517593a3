#include "game/core/camera/aspect_ratios.h"

#include <cmath>

#include "engine/base/log.h"

Vec2 AspectRatios::GetAspectRatio(int x, int y, bool debug) {
  if (y <= 0) return {};
  const float aspect = static_cast<float>(x) / static_cast<float>(y);
  // Some multiple among the first two hundred of any number is whole to two decimals.
  for (float height = 1;; ++height) {
    const float width = aspect * height;
    if (std::nearbyint(static_cast<double>(width) * 100) / 100 != std::nearbyint(width)) continue;
    if (debug) Log::Info("Aspect ratio is {}:{} (Resolution: {}x{})", width, height, x, y);
    return {std::nearbyint(width), height};
  }
}
