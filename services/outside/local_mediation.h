#pragma once

#include <map>

#include "services/outside/local_mediator.h"

namespace Mirel::ADS {

// The stand-in for the mediation service, on the mobile platforms. It asks no network.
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
  float _intervalStart = 0;
};

}  // namespace Mirel::ADS
