#pragma once

#include "services/outside/mediation.h"

namespace Mirel::ADS::Core {

class BaseBannerLifecycle;

// What AdsManager keeps, and how it turns the service's news into its own events and the full-screen flag.
struct AdsState : Tracked {
  static AdsState& Get();

  void Follow(Mediator& manager);

  void CallEnabledAdsChanged(AdTypeFlags kinds);
  void CallMuteSoundsChanged(bool mute);
  void CallBannerAdShown();
  void CallBannerAdFailedToShow(const std::string& error);
  void CallBannerAdHidden();
  void CallInterstitialAdClosed();
  void CallInterstitialAdFailedToShow(const std::string& error);
  void CallRewardedAdCompleted();
  void CallRewardedAdFailedToShow(const std::string& error);
  void CallRewardedAdClosed();
  void CallRewardedApply();

  Handle<Mediator> current;
  Handle<BaseBannerLifecycle> small_banner_lifecycle;
  // Remembered until there is a manager.
  BannerPosition bannerInitPosition = BannerPosition::BottomCenter;

  SafeEvent<> bannerShownEvent;
  SafeEvent<> bannerHiddenEvent;
  SafeEvent<> interstitialShowEvent;
  SafeEvent<> interstitialClosedEvent;
  SafeEvent<> rewardedShowEvent;
  SafeEvent<> rewardedClosedEvent;
  SafeEvent<> rewardedSuccessfulOnceEvent;
  SafeEvent<> rewardedFailOnceEvent;

 private:
  void Settle(bool success);

  bool _hasBegun = false;
};

}  // namespace Mirel::ADS::Core
