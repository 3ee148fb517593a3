#pragma once

#include "framework/core/base/safe_event.h"

// The one pause: game time and all sound stand still.
namespace Mirel::PauseManager {

// The start-up hook: from now on the game also pauses while the application is in the background.
void StaticAwake();

// Raised with the new state.
SafeEvent<bool>& OnPause();

bool IsPaused();
// A pause asked for here outlasts the application's return from the background.
void SetPause(bool pause);
void TogglePause();

}  // namespace Mirel::PauseManager
