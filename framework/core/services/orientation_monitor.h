#pragma once

#include "framework/core/services/agent_object.h"

namespace Mirel {

// Reports the screen's flips between landscape and portrait.
class OrientationMonitor : public AgentObject<OrientationMonitor> {
 public:
  // The listener is ignored unless the settings let the screen turn both ways.
  static void OnOrientationChanged(Callback<> listener);
  static void RemoveListener(const Callback<>& listener);

  // At the last check, and now.
  static bool IsLandscape() { return CheckAgent()._landscape; }
  static bool CheckLandscapeOrientation();

 private:
  void OnUpdate() override;

  bool _landscape = CheckLandscapeOrientation();
};

}  // namespace Mirel
