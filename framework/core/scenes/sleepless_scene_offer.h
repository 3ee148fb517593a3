#pragma once

#include "framework/core/scenes/scene_offer.h"

namespace Mirel::SceneManagement {

// Shows nothing, but keeps the screen awake in the scenes of ScenesList.
class SleeplessSceneBaseOffer : public ISceneOffer {
 public:
  bool IsEmpty() override;
  bool IsValid() override;
  int priority() const override { return 80; }
  OfferReply TryShow(const std::string& current_scene, const std::string& target_scene) override;
  std::string OfferScene() const override { return {}; }

  virtual bool IsNeverSleepScreen() const { return false; }
  virtual bool IsNotSleep(const std::string& target_scene) const { return ScenesList().contains(target_scene); }
};

// No scene of this game is watched without being touched, so its list is empty.
class SleeplessSceneOffer : public SleeplessSceneBaseOffer {
 public:
  std::set<std::string> ScenesList() const override { return {}; }
};

}  // namespace Mirel::SceneManagement
