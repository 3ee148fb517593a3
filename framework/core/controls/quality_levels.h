#pragma once

#include <array>
#include <string_view>

// The run's quality level. The game is light enough to be drawn the same at each, so this is only kept and shown.
namespace Mirel::QualityLevels {

inline constexpr std::array<std::string_view, 4> kNames{"Low", "Medium", "High", "Best"};
inline constexpr int kHighest = kNames.size() - 1;

int Current();
// A number that is no level counts as the nearest.
void Set(int level);

}  // namespace Mirel::QualityLevels
