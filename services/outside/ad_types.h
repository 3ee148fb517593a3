/*
 * Names the kinds of advertisement and turns a banner position into the fractions that a UI anchor
 * needs.
 */
#pragma once

#include "engine/base/enum.h"
#include "framework/outreach/banner_override.h"

namespace Mirel {

// The values count from 0 and serve as an index in NewsOf and as a bit in FlagOf (Rewarded is 2,
// so its flag is 4); kAdKindCount has to grow with the list.
BOOST_DEFINE_ENUM_CLASS(AdKind, Banner, Interstitial, Rewarded)
inline constexpr int kAdKindCount = 3;

constexpr bool IsAtBottom(BannerPosition position) {
  using enum BannerPosition;
  return position == BottomCenter || position == BottomLeft || position == BottomRight;
}

// 0 at the left edge, 1 at the right.
constexpr float ShareAcross(BannerPosition position) {
  using enum BannerPosition;
  if (position == TopLeft || position == BottomLeft) return 0;
  return position == TopRight || position == BottomRight ? 1 : 0.5f;
}

}  // namespace Mirel
