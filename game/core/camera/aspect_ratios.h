#pragma once

#include "engine/base/math.h"

namespace AspectRatios {

// A resolution as a ratio of small whole numbers: (20, 9) for 2400x1080, and (0, 0) for one without height.
Vec2 GetAspectRatio(int x, int y, bool debug);

}  // namespace AspectRatios
