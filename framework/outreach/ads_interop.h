#pragma once

#include "framework/core/base/safe_event.h"

namespace Mirel {

// Kinds of advertisement, as bits. They are stored in the preferences.
enum class AdTypeFlags { None = 0, Small = 1, Interstitial = 2, Rewarded = 4, Native = 8, Everything = 15 };

constexpr AdTypeFlags operator|(AdTypeFlags one, AdTypeFlags other) {
  return static_cast<AdTypeFlags>(static_cast<int>(one) | static_cast<int>(other));
}
constexpr AdTypeFlags operator&(AdTypeFlags one, AdTypeFlags other) {
  return static_cast<AdTypeFlags>(static_cast<int>(one) & static_cast<int>(other));
}
constexpr bool HasAll(AdTypeFlags flags, AdTypeFlags wanted) { return (flags & wanted) == wanted; }

// What the game and the advertising know of each other.
namespace AdsInterop {

// Sets the limits on the enabled kinds, and returns the stored choice within them.
AdTypeFlags InitAndGetAd(AdTypeFlags supported, AdTypeFlags minimum);
AdTypeFlags supportedAds();
AdTypeFlags minimumAds();

AdTypeFlags enabledAds();
// Keeps it within the limits, and stores and announces a change.
void SetEnabledAds(AdTypeFlags value);
SafeEvent<AdTypeFlags>& OnEnabledAdsChanged();
// Interstitials are enabled, on a mobile platform.
bool AllowAdditionalAd();

bool isFullscreenAdVisible();
// Announces the value even if it is unchanged: a transition may be waiting to hear it.
void SetFullscreenAdVisible(bool visible);
SafeEvent<bool>& OnFullscreenAdVisibilityChanged();

bool muteSounds();
void SetMuteSounds(bool mute);
SafeEvent<bool>& OnMuteSoundsChanged();

}  // namespace AdsInterop
}  // namespace Mirel
