#pragma once

#include "framework/core/base/safe_event.h"
#include "framework/core/services/agent_object.h"

namespace Mirel {

// Passes the application's pause, focus and quit on to managers that have no object. Asking for an event makes it.
class ApplicationEventAgent : public AgentObject<ApplicationEventAgent> {
 public:
  static SafeEvent<bool>& OnPause();
  static SafeEvent<bool>& OnFocus();
  // The preferences are saved after it.
  static SafeEvent<>& OnQuit();

 private:
  void OnAppPause(bool paused) override;
  void OnAppFocus(bool focused) override;
  void OnAppQuit() override;
};

}  // namespace Mirel
