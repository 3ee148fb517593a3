#pragma once

#include "services/outside/mediation.h"

namespace Mirel::ADS {

// The stand-in's manager on the desktop. It never has an advertisement, so a scene change there is no failure to warn
// of.
class IdleMediator final : public Mediator {
 public:
  void SwitchKind(AdKind, bool) override {}
  bool IsReady(AdKind) const override { return false; }
  void Show(AdKind) override {}
  void HideBanner() override {}
  BannerPosition BannerPlace() const override { return BannerPosition::BottomCenter; }
  void MoveBanner(BannerPosition) override {}
  std::string LastNetwork(AdKind) const override { return {}; }
  // Which also keeps the house advertisement from being looked up.
  bool ShowsTestAds() const override { return true; }
  void AllowAdsOnReturn(bool) override {}
  void SetHouseAd(const HouseAdContent&) override {}
  void TryOpenDebugger() override {}
};

}  // namespace Mirel::ADS
