#pragma once

#include <cstdint>

#include "engine/system/application.h"

// The device's vibration, and the player's choice to have it.
namespace Mirel::Vibration {

inline bool IsAllowPlatform(Platform platform) { return platform == Platform::Android; }

// False for the rest of the run once the device has failed to vibrate.
bool IsEnabled();
void SetEnabled(bool enabled, bool save_settings);
Event<bool>& OnVibroEnabled();

// Calls a method of the plug-in, on Android and while vibration is enabled.
void CallNative(std::string_view nameMethod, std::int64_t argument);
inline void Vibrate(std::int64_t milliseconds) { CallNative("Vibrate", milliseconds); }

// Replaces what reaches the device, which throws if it cannot. The usual one reports an outside call.
using Bridge = std::function<void(std::string_view className, std::string_view method, std::int64_t argument)>;
void SetBridge(Bridge bridge);

}  // namespace Mirel::Vibration
