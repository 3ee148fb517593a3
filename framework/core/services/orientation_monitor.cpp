/*
 * Compares the screen's shape with the last one seen and tells the listeners of a flip. The agent
 * is enabled when a listener is added and disabled when none is left.
 */
#include "framework/core/services/orientation_monitor.h"

#include "engine/draw/display.h"
#include "framework/core/base/safe_event.h"
#include "framework/core/settings/mirel_settings.h"

namespace Mirel {
namespace {

struct Orientation {
  SafeEvent<> changed;
};

SafeEvent<>& Changed() { return Runtime::State<Orientation>().changed; }

}  // namespace

void OrientationMonitor::OnOrientationChanged(Callback<> listener) {
  if (!MirelSettings::settings().free_rotation) return;
  CheckAgent().SetEnabled(true);
  Changed().Add(std::move(listener));
}

void OrientationMonitor::RemoveListener(const Callback<>& listener) {
  Changed().Remove(listener);
  // Uses agent() and not CheckAgent(), so that removing a listener makes no agent.
  if (!Changed() && agent()) agent()->SetEnabled(false);
}

bool OrientationMonitor::CheckLandscapeOrientation() { return Display::Aspect() > 1; }

void OrientationMonitor::OnUpdate() {
  if (!Changed() || _landscape == CheckLandscapeOrientation()) return;
  // Flipped before the call, so a listener that asks IsLandscape gets the new value.
  _landscape = !_landscape;
  Log::Error("Changed");
  Changed().Invoke();
}

}  // namespace Mirel
