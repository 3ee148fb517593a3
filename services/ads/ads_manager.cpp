/*
 * Decides whether an advertisement may be shown and passes the request to the mediation service.
 * The state lives in AdsState, reached through State(), so these static methods can be called
 * before there is a mediator. CreateManager starts the service and gives its mediator to
 * AdsState::Follow, which turns the service's answers into the events offered here. A full-screen
 * request raises the flag in AdsInterop before the service is called, and the handlers in AdsState
 * lower it once the advertisement has closed or failed.
 */
#include "services/ads/ads_manager.h"

#include "framework/core/services/delayed_call_handler.h"
#include "framework/core/services/next_frame_call.h"
#include "framework/core/settings/awake_static.h"
#include "services/ads/ads_state.h"
#include "services/ads/base_banner_lifecycle.h"
#include "services/outside/outside_service.h"
#include "services/store/last_page_ad.h"

namespace Mirel {
namespace {

using ADS::Core::AdsState;

// The service is slow to start, and the first scene should not wait for it.
constexpr float kCreationDelay = 5;

// The first call also links the banner lifecycle, as AdsState::Get does that on first use.
AdsState& State() { return AdsState::Get(); }

// The players are children: there is never a consent to ask for.
void ApplyFixedSettings(ADS::MediationSettings& settings) {
  // The handlers in AdsState take no lock of their own when they run and clear callbacks, so the
  // service's news has to reach them on one thread.
  settings.events_on_main_thread = true;
  settings.analytics_collection = true;
  settings.interstitials_for_cheaper_videos = true;
  settings.consent = ADS::Consent::Denied;
  settings.ccpa_opt_out_of_sale = true;
}

// A service that throws will send no answer, so one is made up: a scene change may be waiting for it.
void RequestShow(AdKind kind) {
  try {
    State().current->Show(kind);
  } catch (const std::exception& e) {
    Utils::LogException(e, AdsManager::kLogTag);
    // Takes the same path as a real failure, so the handlers in AdsState lower the full-screen
    // flag and raise the closed event.
    NextFrameCall::Add(
        {State(), [kind, error = std::string(e.what())] { State().current->NewsOf(kind).ShowFailed.Raise(error); }});
  }
}

void GrantRewardWithoutAd() {
  AdsManager::Log("Rewarded ads are disabled: the reward is granted without one");
  // CallRewardedApply reports completion and then closing, as a video watched to its end would.
  NextFrameCall::Add({State(), &AdsState::CallRewardedApply});
}

Handle<ADS::Core::BaseBannerLifecycle> LifecycleOrLog() {
  if (!State().small_banner_lifecycle) AdsManager::Log("Small Banner Lifecycle not found");
  return State().small_banner_lifecycle;
}

}  // namespace

void AdsManager::AwakeManager() {
  AwakeStatic::Done();
  // Elsewhere the manager is created at once, within this call.
  if (Application::IsMobile()) {
    DelayedCallHandler::DelayedCallScaled({State(), CreateManager}, kCreationDelay, true);
  } else {
    CreateManager();
  }
}

void AdsManager::CreateManager() {
  ADS::Mediation& service = Service();
  service.RestartInterstitialInterval();
  // The settings must be in place before Start, which is given the kinds worked out from them.
  ApplyFixedSettings(service.Settings());
  const AdTypeFlags kinds = AdsInterop::InitAndGetAd(service.Settings().AllowedKinds(), AdTypeFlags::None);
  try {
    // If Start throws, Follow does not run and current() stays null. The methods below then give
    // the answers they have for a missing mediator, and nothing here tries again.
    State().Follow(service.Start(0, kinds));
  } catch (const ADS::UnsupportedPlatform& e) {
    return Log(e.what());
  } catch (const std::exception& e) {
    return LogError(e.what());
  }

  current()->AllowAdsOnReturn(true);
  // The last page's advertisement is left out when no kind is enabled or the mediator serves test
  // ads.
  if (kinds != AdTypeFlags::None && !current()->ShowsTestAds()) LastPageAd::Init();
  if (const auto lifecycle = smallBannerLifecycle()) {
    // Applies the place remembered by SetBannerPosition while there was no mediator. A lifecycle
    // that already counts as visible is then shown, in that order, so that the banner does not
    // appear in one place and jump to another.
    SetBannerPosition(State().bannerInitPosition);
    if (lifecycle->IsVisible()) lifecycle->InternalShow();
  }
}

ADS::Mediation& AdsManager::Service() { return Outside::Get<ADS::Mediation>(); }
Handle<ADS::Mediator> AdsManager::current() { return State().current; }

bool AdsManager::IsAdReady(AdKind kind) {
  // Ready even without a mediator, because Show grants the reward when rewarded videos are
  // disabled.
  if (kind == AdKind::Rewarded && !IsAdsEnabled(AdTypeFlags::Rewarded)) return true;
  return current() && current()->IsReady(kind);
}

std::string AdsManager::GetInfoLastActiveAd(AdKind kind) { return current() ? current()->LastNetwork(kind) : ""; }

bool AdsManager::Show(AdKind kind) {
  const std::string name = EnumName(kind);
  const bool isFullscreen = kind != AdKind::Banner;
  // A banner may be requested while a full-screen advertisement is up; two full-screen ones may
  // not overlap.
  if (isFullscreen && AdsInterop::isFullscreenAdVisible()) {
    LogWarning("Show " + name + " failed: Fullscreen Ad already visible");
    return false;
  }
  if (kind == AdKind::Rewarded && !IsAdsEnabled(AdTypeFlags::Rewarded)) {
    GrantRewardWithoutAd();
    return true;
  }
  if (!current()) {
    LogWarning("Show " + name + " failed: Ads Manager bridge not found");
    return false;
  }
  if (!current()->IsReady(kind)) {
    Log("Show " + name + " failed. Ad not ready.");
    return false;
  }

  if (isFullscreen) {
    // Flag and event come before the request, so that any failure reported for it finds them set
    // and can undo them.
    AdsInterop::SetFullscreenAdVisible(true);
    (kind == AdKind::Rewarded ? OnRewardedShown() : OnInterstitialShown()).Invoke();
  }
  Log("Call Show " + name);
  RequestShow(kind);
  // True means that the request was made, not that anything has appeared: a failure arrives later,
  // through ShowFailed.
  return true;
}

bool AdsManager::ShowInterstitial() {
  // Show would refuse this case too, but its false would lead to the closed event below. That
  // event lowers the full-screen flag and settles waiting reward callbacks, while the other
  // advertisement is still on the screen.
  if (AdsInterop::isFullscreenAdVisible()) {
    LogWarning("Show error: Fullscreen Ad already visible");
    return false;
  }
  if (Show(AdKind::Interstitial)) return true;
  NextFrameCall::Add({State(), &AdsState::CallInterstitialAdClosed});
  return false;
}

bool AdsManager::TryShowRewardedVideoAd(Callback<> success, Callback<> fail, bool succeedWhenDisabled) {
  // Nothing new is requested: the callbacks join those already waiting and run when the present
  // advertisement ends. If that is an interstitial, its closing counts as success.
  if (AdsInterop::isFullscreenAdVisible()) {
    LogError("Rewarded video ad already displayed, subscribed to current shown.");
  } else if (succeedWhenDisabled && !IsAdsEnabled(AdTypeFlags::Rewarded)) {
    GrantRewardWithoutAd();
  } else if (!Show(AdKind::Rewarded)) {
    // Only the failure callback is stored, since no video will come. The closing queued here runs
    // it in the next frame, so the caller has its false before the callback runs.
    State().rewardedFailOnceEvent.Add(std::move(fail));
    NextFrameCall::Add({State(), &AdsState::CallRewardedAdClosed});
    return false;
  }
  // Stored after the request was made, which works because an outcome produced here waits for the
  // next frame. Raised at once, it would find these lists without the new callbacks.
  State().rewardedSuccessfulOnceEvent.Add(std::move(success));
  State().rewardedFailOnceEvent.Add(std::move(fail));
  return true;
}

void AdsManager::ResetLastInterstitialTime() {
  Log("Reset delay for next show Interstitial");
  Utils::Attempt(kLogTag, [] { Service().RestartInterstitialInterval(); });
}

Handle<ADS::Core::BaseBannerLifecycle> AdsManager::smallBannerLifecycle() { return State().small_banner_lifecycle; }

void AdsManager::SetSmallBannerLifecycle(Handle<ADS::Core::BaseBannerLifecycle> lifecycle) {
  State().small_banner_lifecycle = lifecycle;
}

bool AdsManager::GetBannerVisible() { return smallBannerLifecycle() && smallBannerLifecycle()->IsVisible(); }

void AdsManager::ShowSmallBanner(BannerPosition position) {
  if (const auto lifecycle = LifecycleOrLog()) {
    // The place is set first, so that the banner appears where it belongs.
    SetBannerPosition(position);
    lifecycle->Show();
  }
}

void AdsManager::HideSmallBanner() {
  if (const auto lifecycle = LifecycleOrLog()) lifecycle->Hide();
}

void AdsManager::RefreshSmallBannerForCurrentScene() {
  if (const auto lifecycle = LifecycleOrLog()) lifecycle->RefreshForCurrentScene();
}

void AdsManager::SetBannerPosition(BannerPosition position) {
  if (current()) {
    Utils::Attempt(kLogTag, [position] { current()->MoveBanner(position); });
    return;
  }
  // Kept for CreateManager, which applies it once there is a mediator; the last place asked for
  // wins.
  State().bannerInitPosition = position;
  LogWarning("SetBannerPosition " + EnumName(position) + " failed: Ads Manager Bridge not intialized");
}

// Without a mediator this gives the default, not the place remembered in bannerInitPosition.
BannerPosition AdsManager::GetAdPos() { return current() ? current()->BannerPlace() : BannerPosition::BottomCenter; }

SafeEvent<>& AdsManager::OnBannerShown() { return State().bannerShownEvent; }
SafeEvent<>& AdsManager::OnBannerHidden() { return State().bannerHiddenEvent; }
SafeEvent<>& AdsManager::OnInterstitialShown() { return State().interstitialShowEvent; }
SafeEvent<>& AdsManager::OnInterstitialClosed() { return State().interstitialClosedEvent; }
SafeEvent<>& AdsManager::OnRewardedShown() { return State().rewardedShowEvent; }
SafeEvent<>& AdsManager::OnRewardedClosed() { return State().rewardedClosedEvent; }

void AdsManager::Log(std::string_view text) {
  // The text is built by the caller even when debug mode is off and nothing is written.
  if (Service().Settings().debug_mode) ::Log::Info("{}{}", kLogTag, text);
}
void AdsManager::LogWarning(std::string_view text) { ::Log::Warning("{}{}", kLogTag, text); }
void AdsManager::LogError(std::string_view text) { ::Log::Error("{}{}", kLogTag, text); }

}  // namespace Mirel
