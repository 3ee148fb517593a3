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

void Vibrate(std::int64_t milliseconds);

// Replaces what reaches the device, which throws if it cannot. The usual one reports an outside call.
using Bridge = std::function<void(std::string_view className, std::string_view method, std::int64_t argument)>;
void SetBridge(Bridge bridge);

}  // namespace Mirel::Vibration
