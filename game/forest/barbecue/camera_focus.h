#pragma once

#include "engine/scene/owner.h"

// A view of the barbecue's camera.
struct BarbecueFocus {
  static constexpr float kSeconds = 1.5f;

  static const BarbecueFocus kHome;
  static const BarbecueFocus kSelectPlace;
  static const BarbecueFocus kSpreadPlace;

  // Takes the camera over from any move that is under way.
  Tween Approach(Owner& owner, float seconds = kSeconds) const;

  Vec2 position;
  float size;
};
