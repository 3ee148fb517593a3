#pragma once

#include "services/ads/base_banner_lifecycle.h"

namespace Mirel::ADS::Core {

// The rules bound to the mediation service's banner, in every scene. Only the registered lifecycle shows anything.
class SmallBannerAdLifecycle : public BaseBannerLifecycle {
 public:
  void InternalShow() override;

 protected:
  void InternalHide() override;
  bool IsInternalEnabled() const override;
  bool IsVisibleOnScene(const std::string& /*scene*/) const override { return true; }
};

}  // namespace Mirel::ADS::Core
