#pragma once

#include <limits>

#include "engine/base/handle.h"
#include "framework/core/scenes/scene_offer.h"

namespace Mirel::SceneManagement {

// An offer with a scene of its own, shown after the scenes of ScenesList, and not more often than its interval.
class SceneOfferBase : public ISceneOffer, public Tracked {
 public:
  static constexpr float default_interval = 65;

  bool IsEmpty() override;
  bool IsValid() override { return true; }
  OfferReply TryShow(const std::string& current_scene, const std::string& target_scene) final;

  virtual bool CanBeShown(const std::string& current_scene);
  // Seconds of game time from its completion to its next show.
  virtual float Interval(const std::string& /*current_scene*/) const { return default_interval; }
  virtual OfferReply OnShow(const std::string& /*current_scene*/) { return OfferReply::ShownNoAds; }
  // Its scene calls this when it is done.
  virtual void OnComplete();
  virtual OfferReply OnClose() { return OfferReply::Skipped; }

 protected:
  static std::string target_scene();
  bool IsInvalidOfferScene(const std::string& scene_name) const;
  static bool IsInvalidScenesList(const std::set<std::string>& scenes) { return scenes.empty(); }
  bool SceneExistInBuild(const std::string& scene_name) const;

  float last_show_time = std::numeric_limits<float>::lowest();
  bool allowOnSameScene = false;
};

}  // namespace Mirel::SceneManagement
