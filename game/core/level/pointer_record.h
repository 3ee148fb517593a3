#pragma once

#include <optional>

#include "engine/base/math.h"

// What the bases of the levels remember of the pointer, from its press until the end of the frame of its release.
class PointerRecord {
 protected:
  // A frame calls these in this order, with the level's own step somewhere between them.
  void ReadButton();
  void FollowPointer();
  void ForgetReleasedPointer();

  // From the previous held frame's position to the latest, both through the camera as it is now.
  Vec2 GetMouseDeltaWorld() const;

  // In this frame the pointer went down; is down, also in that frame; went up.
  bool mouseDown = false;
  bool mouseDrag = false;
  bool mouseUp = false;
  // Screen pixels. The place of the release itself is never recorded.
  std::optional<Vec2> prevMouseScreenPos;
  std::optional<Vec2> currMouseScreenPos;
  // Since the press, in world units: the length of the way, and the sum of its moves.
  float dragDeltaWorld = 0;
  Vec2 dragDeltaVectorWorld{};
};
