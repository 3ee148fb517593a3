#pragma once

#include "services/ads/small_banner_ad_lifecycle.h"

namespace Mirel::ADS {

// The banner's rules for this game's scenes.
class SmallBannerLifecycle : public Core::SmallBannerAdLifecycle {
 public:
  // The start-up hook.
  static void StaticAwake();

 protected:
  bool IsVisibleOnScene(const std::string& scene) const override;
  BannerPosition GetPositionOnScene(const std::string& scene) const override;
};

}  // namespace Mirel::ADS
