/*
 * Passes vibration calls to a replaceable bridge while the player's setting, the platform and the
 * device allow it. The setting is read from the preferences when the state is first created, and
 * counts as on if none is stored. SetEnabled changes it at once, and stores it only on request.
 */
#include "framework/outreach/vibration.h"

#include "engine/system/preferences.h"
#include "framework/core/base/catched_exception.h"
#include "framework/core/base/utils.h"
#include "framework/core/services/next_frame_call.h"

namespace Mirel::Vibration {
namespace {

constexpr std::string_view kEnabledKey = "vibroEnabled";
constexpr std::string_view kNativeClass = "com.mirelplugins.nativevibration.Vibration";

void ReportCall(std::string_view /*className*/, std::string_view method, std::int64_t argument) {
  // Vibrate(50) is reported as the method "Vibrate" with the argument "[50]".
  Application::OutsideCalled().Raise({"vibration", std::string(method), fmt::format("[{}]", argument)});
}

struct Vibrator {
  bool enabled = Utils::StoredInt(kEnabledKey, 1) == 1;
  bool available = true;
  Bridge bridge = ReportCall;
  Event<bool> enabledChanged;
};

Vibrator& State() { return Runtime::State<Vibrator>(); }

}  // namespace

bool IsEnabled() { return State().enabled && State().available; }

void SetEnabled(bool enabled, bool save_settings) {
  if (save_settings) {
    Preferences::SetInt(kEnabledKey, enabled ? 1 : 0);
    NextFrameCall::SavePrefs();
  }
  // Set before the event, so that listeners who call IsEnabled see the new choice.
  State().enabled = enabled;
  Utils::Attempt("Vibration", [&] { OnVibroEnabled().RaiseUnguarded(enabled); });
}

Event<bool>& OnVibroEnabled() { return State().enabledChanged; }

void CallNative(std::string_view nameMethod, std::int64_t argument) {
  if (!IsEnabled() || !IsAllowPlatform(Application::RunsOn())) return;
  // A failed call clears `available`. SetEnabled does not restore it, so later calls stop at the
  // check above.
  State().available = Utils::Attempt(fmt::format("Vibration: {} class not found!\n", kNativeClass),
                                     [&] { State().bridge(kNativeClass, nameMethod, argument); });
}

void SetBridge(Bridge bridge) { State().bridge = std::move(bridge); }

}  // namespace Mirel::Vibration
