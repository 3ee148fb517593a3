/*
 * Keeps the level in the run's state, at the highest until one is set, and within the indices of
 * kNames.
 */
#include "framework/core/controls/quality_levels.h"

#include <algorithm>

#include "engine/runtime.h"

namespace Mirel::QualityLevels {
namespace {

struct Quality {
  int level = kHighest;
};

}  // namespace

int Current() { return Runtime::State<Quality>().level; }

void Set(int level) { Runtime::State<Quality>().level = std::clamp(level, 0, kHighest); }

}  // namespace Mirel::QualityLevels
