#pragma once

#include "engine/scene/object.h"

// Mirrors a character, who is drawn looking to the right, so that it looks towards a point.
inline void FaceTowards(Object& character, Vec2 point) {
  const Vec2 size = glm::abs(character.Scale());
  character.SetScale({point.x > character.Position().x ? size.x : -size.x, size.y});
}
