#pragma once

#include <string>
#include <string_view>

#include "framework/outreach/ads_interop.h"
#include "services/outside/ad_types.h"

namespace Mirel {

namespace ADS {
class Mediation;
class Mediator;
namespace Core {
class BaseBannerLifecycle;
}
}  // namespace ADS

// The game's one road to the mediation service. Every operation is harmless while there is no manager: for the first
// seconds on a device, and for good if the service fails to start.
class AdsManager {
 public:
  static constexpr char kLogTag[] = "Ads ► ";

  // The start-up hook.
  static void AwakeManager();
  static ADS::Mediation& Service();
  static Handle<ADS::Mediator> current();

  // Interstitials are enabled, on a mobile platform.
  static bool IsAdsEnabled() { return AdsInterop::AllowAdditionalAd(); }
  static bool IsAdsEnabled(AdTypeFlags types) { return HasAll(AdsInterop::enabledAds(), types); }
  static bool IsAdReady(AdKind kind);
  // The network that last served this kind.
  static std::string GetInfoLastActiveAd(AdKind kind);

  // False if nothing will be shown. While rewarded videos are disabled, the reward is granted without one.
  static bool Show(AdKind kind);
  // When there is none to show, OnInterstitialClosed is raised all the same, in the next frame.
  static bool ShowInterstitial();
  // One of the two callbacks runs, later. A request made during another advertisement shares its outcome.
  static bool TryShowRewardedVideoAd(Callback<> success, Callback<> fail, bool succeedWhenDisabled);
  static void ResetLastInterstitialTime();

  static Handle<ADS::Core::BaseBannerLifecycle> smallBannerLifecycle();
  static void SetSmallBannerLifecycle(Handle<ADS::Core::BaseBannerLifecycle> lifecycle);
  static bool GetBannerVisible();
  static void ShowSmallBanner(BannerPosition position);
  static void HideSmallBanner();
  static void RefreshSmallBannerForCurrentScene();
  static void SetBannerPosition(BannerPosition position);
  static void RefreshSmallBanner(BannerPosition position) { SetBannerPosition(position); }
  static BannerPosition GetAdPos();

  static SafeEvent<>& OnBannerShown();
  static SafeEvent<>& OnBannerHidden();
  static SafeEvent<>& OnInterstitialShown();
  static SafeEvent<>& OnInterstitialClosed();
  static SafeEvent<>& OnRewardedShown();
  static SafeEvent<>& OnRewardedClosed();

  // Log writes only in the service's debug mode.
  static void Log(std::string_view text);
  static void LogWarning(std::string_view text);
  static void LogError(std::string_view text);

 private:
  static void CreateManager();
};

// The name that older game code knows.
class ManagerGoogle : public AdsManager {
 public:
  static bool IsAdmobEnabled() { return IsAdsEnabled(); }
};

}  // namespace Mirel
