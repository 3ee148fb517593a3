#include "framework/core/services/application_event_agent.h"

#include "engine/system/preferences.h"

namespace Mirel {
namespace {

// Outside the agent, so that listeners outlast one that is destroyed and made again.
struct Events {
  SafeEvent<bool> pause;
  SafeEvent<bool> focus;
  SafeEvent<> quit;
};

Events& Served() {
  ApplicationEventAgent::CheckAgent();
  return Runtime::State<Events>();
}

}  // namespace

SafeEvent<bool>& ApplicationEventAgent::OnPause() { return Served().pause; }
SafeEvent<bool>& ApplicationEventAgent::OnFocus() { return Served().focus; }
SafeEvent<>& ApplicationEventAgent::OnQuit() { return Served().quit; }

void ApplicationEventAgent::OnAppPause(bool paused) { OnPause().Invoke(paused); }
void ApplicationEventAgent::OnAppFocus(bool focused) { OnFocus().Invoke(focused); }

void ApplicationEventAgent::OnAppQuit() {
  OnQuit().Invoke();
  Preferences::Save();
}

}  // namespace Mirel
