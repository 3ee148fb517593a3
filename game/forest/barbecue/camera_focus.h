#pragma once

#include "engine/scene/owner.h"

// The views of the barbecue's camera. Each move takes the camera over from one that is under way.
namespace BarbecueFocus {

inline constexpr float kSeconds = 1.5f;

Tween SetDeffaultFocus(Owner& owner, float seconds = kSeconds);
// The stand with the board, the bowls and the bottles, whatever the screen's shape; and the skewer alone.
Tween FocusOnSelectPlace(Owner& owner);
Tween FocusOnSpreadPlace(Owner& owner);

}  // namespace BarbecueFocus
