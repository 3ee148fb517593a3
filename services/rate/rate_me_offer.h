#pragma once

#include <functional>

#include "framework/core/scenes/scene_offer_base.h"

namespace RateMePlugin {

// Leads a scene change through the rate dialog, while that may still be asked.
class RataMeBaseOffer : public Mirel::SceneManagement::SceneOfferBase {
 public:
  int priority() const override { return 50; }
  bool IsEmpty() override;
  bool CanBeShown(const std::string& current_scene) override;
  Mirel::OfferReply OnShow(const std::string& current_scene) override;

 protected:
  virtual bool ExtraConditions(const std::string& /*current_scene*/, const std::string& /*target*/) { return true; }
  virtual void OnShowDialog(const std::string& /*current_scene*/, const std::string& /*target*/) {}
  virtual bool IsCanBeShown(const std::string& /*current_scene*/) { return true; }

 private:
  void OnCloseDialog(bool positive);
};

// What the offer needs of the end-of-level pop-up, which stands on a higher floor.
struct PopUpCounter {
  std::function<int()> timesShown;
  // The dialog has come for the present count.
  std::function<bool()> isUsed;
  std::function<void(bool)> setUsed;
};

// This game's rule: on leaving a mini-game after the fourth or the eighth pop-up of a run.
class RateMeOffer : public RataMeBaseOffer {
 public:
  // Without a counter it is never due.
  explicit RateMeOffer(PopUpCounter popUps = {}) : _popUps(std::move(popUps)) {}

  std::set<std::string> ScenesList() const override;
  std::string OfferScene() const override;
  float Interval(const std::string& /*current_scene*/) const override { return 500; }

 private:
  bool ExtraConditions(const std::string& current_scene, const std::string& target) override;
  void OnShowDialog(const std::string&, const std::string&) override { _popUps.setUsed(true); }

  PopUpCounter _popUps;
};

}  // namespace RateMePlugin
