/*
 * Answers the change of scene with an interstitial if the scene being left qualifies and the
 * manager shows one; OnShow runs only after that success.
 */
#include "services/ads/interstitial_ads_offer.h"

#include "framework/core/scenes/scene_loader.h"
#include "services/ads/ads_manager.h"

namespace Mirel {

OfferReply ADS::Core::InterstitialAdsBaseOffer::TryShow(const std::string& current_scene, const std::string&) {
  // The scene is checked first, so a listed scene never reaches the manager.
  if (!CanBeShown(current_scene) || !AdsManager::Show(AdKind::Interstitial)) return OfferReply::Skipped;
  OnShow(current_scene);
  return OfferReply::ShowWithAds;
}

bool ADS::Core::InterstitialAdsBaseOffer::CanBeShown(const std::string& current_scene) const {
  return current_scene != SceneLoader::zero_scene && !ScenesList().contains(current_scene);
}

}  // namespace Mirel
