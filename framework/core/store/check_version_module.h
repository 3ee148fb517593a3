#pragma once

#include <string>

#include "engine/base/event.h"

// Compares this version with the one on the Android store's page, at most once a day, and asks for an update.
namespace Mirel::CheckVersionModule {

// The start-up hook.
void StaticAwake();

// Asks the store if that is due and possible; otherwise shows what is stored.
void CheckVersion();
bool IsAvailableUpdateApp();

// Raised with the store's version after each comparison.
Event<const std::string&>& OnVersionChecked();

}  // namespace Mirel::CheckVersionModule
