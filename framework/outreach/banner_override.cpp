/*
 * Keeps one banner callback in the runtime's state and hands out a reference to it.
 */
#include "framework/outreach/banner_override.h"

#include "engine/runtime.h"

namespace Mirel::AdsInterop {

Callback<std::optional<bool>, BannerPosition>& BannerOverride() {
  return Runtime::State<Callback<std::optional<bool>, BannerPosition>>();
}

}  // namespace Mirel::AdsInterop
