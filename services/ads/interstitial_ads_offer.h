#pragma once

#include "framework/core/scenes/scene_offer.h"
#include "framework/core/scenes/scenes.h"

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
  std::set<std::string> ScenesList() const override { return not_allowed_interstitial; }

 private:
  std::set<std::string> not_allowed_interstitial{EnumName(Scenes::None), EnumName(Scenes::MainMenu),
                                                 EnumName(Scenes::RateMeScene), EnumName(Scenes::HomeADSBox)};
};

}  // namespace SceneManagement
}  // namespace Mirel
