#pragma once

#include <optional>

#include "engine/scene/object.h"

// Where things are on the screen, in pixels from the bottom left.
namespace Screen {

// A point of the world, through the main camera.
Vec2 Of(Vec2 world);
// An object's origin, also on an overlay canvas.
Vec2 Of(const Object& object);

// The area of its running collider or control.
std::optional<Rect> TouchArea(const Object& object);
// The middle of that area, or else its origin.
Vec2 Middle(const Object& object);

}  // namespace Screen
