#pragma once

#include <map>

#include "services/outside/idle_mediator.h"
#include "services/outside/local_mediator.h"

namespace Mirel::ADS {

// The stand-in for the mediation service. It asks no network, and shows something on the mobile platforms only.
class LocalMediation final : public Mediation {
 public:
  MediationSettings& Settings() override;
  std::string Version() const override { return "local"; }
  void RestartInterstitialInterval() override;
  Mediator& Start(int idIndex, AdTypeFlags enabledKinds) override;
  bool HasBannerInScene() const override { return false; }
  void CheckIntegration() override;

  bool HasIntervalPassed();

 private:
  std::map<std::string, LocalMediator> _mediators;
  IdleMediator _desktop;
  float _intervalStart = 0;
};

}  // namespace Mirel::ADS
