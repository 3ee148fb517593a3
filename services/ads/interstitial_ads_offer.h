#pragma once

#include "framework/core/scenes/scene_offer.h"

namespace Mirel {
namespace ADS::Core {

// An interstitial between two scenes, unless the one that is left is in ScenesList. The service keeps the interval.
class InterstitialAdsBaseOffer : public ISceneOffer {
 public:
  bool IsEmpty() override { return false; }
  bool IsValid() override { return true; }
  int priority() const override { return -300; }
  std::string OfferScene() const override { return {}; }
  OfferReply TryShow(const std::string& current_scene, const std::string& target_scene) override;

  virtual bool CanBeShown(const std::string& current_scene) const;
  virtual void OnShow(const std::string& /*current_scene*/) {}
};

}  // namespace ADS::Core

namespace SceneManagement {

class InterstitialAdsOffer : public ADS::Core::InterstitialAdsBaseOffer {
 public:
  std::set<std::string> ScenesList() const override;
};

}  // namespace SceneManagement
}  // namespace Mirel
