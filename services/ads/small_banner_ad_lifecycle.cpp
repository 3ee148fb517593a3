/*
 * Links the base lifecycle's show and hide to the current mediator, which is fetched anew at every
 * call. IsInternalEnabled tells whether this object may act for the banner.
 */
#include "services/ads/small_banner_ad_lifecycle.h"

#include "services/ads/ads_manager.h"
#include "services/outside/mediation.h"

namespace Mirel::ADS::Core {

void SmallBannerAdLifecycle::InternalShow() {
  if (const Handle<Mediator> manager = AdsManager::current()) {
    Utils::Attempt(AdsManager::kLogTag, [&] { manager->Show(AdKind::Banner); });
  } else {
    AdsManager::Log("Show banner failed: Internal manager not initialzied");
  }
}

void SmallBannerAdLifecycle::InternalHide() {
  // Without a mediator there is nothing to take down, so this passes without a log line.
  if (const Handle<Mediator> manager = AdsManager::current()) {
    Utils::Attempt(AdsManager::kLogTag, [&] { manager->HideBanner(); });
  }
}

bool SmallBannerAdLifecycle::IsInternalEnabled() const {
  const Handle<BaseBannerLifecycle> registered = AdsManager::smallBannerLifecycle();
  if (!registered) AdsManager::Log("Show banner failed: Banner Lifecycle not found");
  // A lifecycle that another has replaced stops here, before the switch for small banners is
  // asked.
  if (registered.Identity() != Identity()) return false;
  if (AdsManager::IsAdsEnabled(AdTypeFlags::Small)) return true;
  AdsManager::Log("Show banner failed: Banner manager is disabled");
  return false;
}

}  // namespace Mirel::ADS::Core
