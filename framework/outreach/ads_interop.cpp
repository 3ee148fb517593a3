/*
 * Holds which kinds of advertisement are enabled, whether a full-screen one is visible and whether
 * sounds are muted, with an event for each. The enabled kinds are read from the preferences when
 * the state is first created, under the widest limits. InitAndGetAd then narrows them to the real
 * limits, and SetEnabledAds is the path that stores and announces a change.
 */
#include "framework/outreach/ads_interop.h"

#include "engine/system/preferences.h"
#include "framework/core/base/utils.h"
#include "framework/core/services/next_frame_call.h"

namespace Mirel::AdsInterop {
namespace {

constexpr std::string_view kEnabledKey = "typesadsavailable";
// Earlier versions stored only this.
constexpr std::string_view kDisabledKey = "AdmobDisabled";

struct Interop {
  Interop() { enabled = Limited(Choice()); }

  // The minimum is added last, so it holds even for a kind that is not supported. With supported 3
  // and minimum 1, a choice of 6 gives 1 | (6 & 3) = 3.
  AdTypeFlags Limited(AdTypeFlags kinds) const { return minimum | (kinds & supported); }

  AdTypeFlags Choice() const {
    if (Preferences::Has(kEnabledKey)) {
      // The newer key wins whenever it exists, even if the older one is there too.
      return static_cast<AdTypeFlags>(Utils::StoredInt(kEnabledKey, static_cast<int>(supported)));
    }
    if (Utils::StoredInt(kDisabledKey) != 0) return minimum;
    // With nothing stored, kinds that are already enabled are kept; None stands for no choice yet
    // and becomes all that is supported.
    return enabled == AdTypeFlags::None ? supported : enabled;
  }

  AdTypeFlags enabled = AdTypeFlags::None;
  AdTypeFlags minimum = AdTypeFlags::None;
  AdTypeFlags supported = AdTypeFlags::Everything;
  bool muted = false;
  bool fullscreenAdVisible = false;
  SafeEvent<AdTypeFlags> enabledChanged;
  SafeEvent<bool> mutedChanged;
  SafeEvent<bool> fullscreenAdVisibilityChanged;
};

Interop& State() { return Runtime::State<Interop>(); }

}  // namespace

AdTypeFlags InitAndGetAd(AdTypeFlags supported, AdTypeFlags minimum) {
  Interop& state = State();
  // Both limits must be set before Choice and Limited run, as these read them.
  state.supported = supported;
  state.minimum = minimum;
  if (state.enabled == AdTypeFlags::None) {
    // Fills in the kinds without storing or announcing them. This happens, for example, when the
    // older key had turned everything off before a minimum was known.
    state.enabled = state.Limited(state.Choice());
  } else {
    SetEnabledAds(state.Choice());
  }
  return state.enabled;
}

AdTypeFlags supportedAds() { return State().supported; }
AdTypeFlags minimumAds() { return State().minimum; }
AdTypeFlags enabledAds() { return State().enabled; }

void SetEnabledAds(AdTypeFlags value) {
  const AdTypeFlags kinds = State().Limited(value);
  // The new value is in place before the comparison, so listeners that call enabledAds() already
  // see it. An unchanged value writes nothing to the preferences.
  if (std::exchange(State().enabled, kinds) == kinds) return;
  Preferences::SetInt(kEnabledKey, static_cast<int>(kinds));
  Preferences::Remove(kDisabledKey);
  NextFrameCall::SavePrefs();
  OnEnabledAdsChanged().Invoke(kinds);
}

SafeEvent<AdTypeFlags>& OnEnabledAdsChanged() { return State().enabledChanged; }

bool AllowAdditionalAd() { return HasAll(enabledAds(), AdTypeFlags::Interstitial) && Application::IsMobile(); }

bool isFullscreenAdVisible() { return State().fullscreenAdVisible; }

void SetFullscreenAdVisible(bool visible) {
  State().fullscreenAdVisible = visible;
  OnFullscreenAdVisibilityChanged().Invoke(visible);
}

SafeEvent<bool>& OnFullscreenAdVisibilityChanged() { return State().fullscreenAdVisibilityChanged; }

bool muteSounds() { return State().muted; }

void SetMuteSounds(bool mute) {
  if (std::exchange(State().muted, mute) != mute) OnMuteSoundsChanged().Invoke(mute);
}

SafeEvent<bool>& OnMuteSoundsChanged() { return State().mutedChanged; }

}  // namespace Mirel::AdsInterop
