/*
 * Holds the advertisement state and turns the mediator's news into the game's events. Follow
 * subscribes the Call methods to the mediator; AdsManager also queues some of them itself when no
 * advertisement will run. Those for full-screen kinds settle the waiting reward callbacks, raise
 * the closed event and lower the full-screen flag. The two once-only lists are shared by all
 * waiting requests, and Settle runs one of them and empties both.
 */
#include "services/ads/ads_state.h"

#include "engine/runtime.h"
#include "services/ads/ads_manager.h"
#include "services/ads/small_banner_ad_lifecycle.h"

namespace Mirel::ADS::Core {

AdsState& AdsState::Get() {
  AdsState& state = Runtime::State<AdsState>();
  // Not in the constructor: the lifecycle registers itself here.
  if (!std::exchange(state._hasBegun, true)) Runtime::State<SmallBannerAdLifecycle>().Link();
  return state;
}

void AdsState::Follow(Mediator& manager) {
  // Set before the subscriptions, since CallEnabledAdsChanged uses current without testing it.
  current = manager;
  AdsInterop::OnEnabledAdsChanged().Add(*this, &AdsState::CallEnabledAdsChanged);
  AdsInterop::OnMuteSoundsChanged().Add(*this, &AdsState::CallMuteSoundsChanged);

  AdNews& banner = manager.NewsOf(AdKind::Banner);
  banner.Shown.Add(*this, &AdsState::CallBannerAdShown);
  banner.ShowFailed.Add(*this, &AdsState::CallBannerAdFailedToShow);
  banner.Closed.Add(*this, &AdsState::CallBannerAdHidden);

  // Shown is not followed for the two full-screen kinds: AdsManager::Show raises their shown
  // events itself, before the request.
  AdNews& interstitial = manager.NewsOf(AdKind::Interstitial);
  interstitial.ShowFailed.Add(*this, &AdsState::CallInterstitialAdFailedToShow);
  interstitial.Closed.Add(*this, &AdsState::CallInterstitialAdClosed);

  AdNews& rewarded = manager.NewsOf(AdKind::Rewarded);
  rewarded.ShowFailed.Add(*this, &AdsState::CallRewardedAdFailedToShow);
  rewarded.Completed.Add(*this, &AdsState::CallRewardedAdCompleted);
  rewarded.Closed.Add(*this, &AdsState::CallRewardedAdClosed);
}

void AdsState::CallEnabledAdsChanged(AdTypeFlags kinds) {
  AdsManager::Log(fmt::format("Call Enabled Ads Changed to {}", static_cast<int>(kinds)));
  // Every kind is switched, on or off, so a kind missing from the flags is turned off.
  for (const AdKind kind : EnumValues<AdKind>()) current->SwitchKind(kind, HasAll(kinds, FlagOf(kind)));
}

void AdsState::CallMuteSoundsChanged(bool mute) {
  AdsManager::Log(fmt::format("Call Mute Sounds Changed to {}", mute ? "True" : "False"));
  AdsManager::Service().Settings().muted_sounds = mute;
}

void AdsState::CallBannerAdShown() {
  AdsManager::Log("Call Banner Ad Shown");
  bannerShownEvent.Invoke();
}

void AdsState::CallBannerAdFailedToShow(const std::string& error) {
  AdsManager::Log("Call Banner Ad Failed to Show with error: " + error);
  // Listeners learn of a failed banner as of a hidden one: there is none on the screen.
  bannerHiddenEvent.Invoke();
}

void AdsState::CallBannerAdHidden() {
  AdsManager::Log("Call Banner Ad Hidden");
  bannerHiddenEvent.Invoke();
}

void AdsState::CallInterstitialAdClosed() {
  AdsManager::Log("Call Interstitial Ad Closed");
  // Meets the callbacks of rewarded requests made while this interstitial was up: they succeed
  // when it closes.
  Settle(true);
  interstitialClosedEvent.Invoke();
  // Lowered last, so a full-screen request made by a listener of the closed event is still
  // refused.
  AdsInterop::SetFullscreenAdVisible(false);
}

void AdsState::CallInterstitialAdFailedToShow(const std::string& error) {
  AdsManager::LogWarning("Interstitial Ad Failed to Show: " + error);
  // Lowered first, so that callbacks and listeners can ask for another advertisement without being
  // refused because of this one.
  AdsInterop::SetFullscreenAdVisible(false);
  Settle(false);
  interstitialClosedEvent.Invoke();
}

void AdsState::CallRewardedAdCompleted() {
  AdsManager::Log("Call Rewarded Ad Completed");
  // The closed event and the flag are left to CallRewardedAdClosed, which is expected to follow.
  Settle(true);
}

void AdsState::CallRewardedAdFailedToShow(const std::string& error) {
  AdsManager::LogWarning("Rewarded Ad Failed to Show: " + error);
  AdsInterop::SetFullscreenAdVisible(false);
  Settle(false);
  rewardedClosedEvent.Invoke();
}

void AdsState::CallRewardedAdClosed() {
  AdsManager::Log("Call Rewarded Ad Closed");
  // The wait before the next interstitial starts again when a rewarded video closes.
  AdsManager::ResetLastInterstitialTime();
  // After a completed video this finds nothing to run, as Settle(true) has emptied both lists.
  // Closed early, the video was never completed, so the failure callbacks are still there and run
  // now.
  Settle(false);
  rewardedClosedEvent.Invoke();
  AdsInterop::SetFullscreenAdVisible(false);
}

void AdsState::CallRewardedApply() {
  // The order matters: closing first would run the failure callbacks and drop the successful ones.
  CallRewardedAdCompleted();
  CallRewardedAdClosed();
}

// The other outcome is dropped first, so that a callback may make a new request.
void AdsState::Settle(bool success) {
  (success ? rewardedFailOnceEvent : rewardedSuccessfulOnceEvent).Clear();
  (success ? rewardedSuccessfulOnceEvent : rewardedFailOnceEvent).InvokeAndClear();
}

}  // namespace Mirel::ADS::Core
