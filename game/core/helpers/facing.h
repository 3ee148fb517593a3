#pragma once

#include "engine/scene/object.h"

// Mirrors a character, who is drawn looking to the right, or turns it back. Its size stays.
inline void SetFacingRight(Object& character, bool right) {
  const Vec2 size = glm::abs(character.Scale());
  character.SetScale({right ? size.x : -size.x, size.y});
}

inline void FaceTowards(Object& character, Vec2 point) { SetFacingRight(character, point.x > character.Position().x); }
