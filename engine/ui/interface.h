#pragma once

#include "engine/base/handle.h"
#include "engine/base/math.h"

class Object;
class Pressable;

// What concerns all canvases at once.
namespace Interface {

// The element that would take a press at this screen point.
Handle<Pressable> At(Vec2 point);
inline bool Covers(Vec2 point) { return bool(At(point)); }

// An object's rectangle in its own units: that of its Canvas or UiRect, or else its parent's.
Rect AreaOf(const Object& object);
// From an object's own units to screen pixels, under any kind of canvas or none.
Matrix ToScreen(const Object& object);

// For the Runtime: hands this frame's pointer to the controls, and tells whether one took a press.
bool DeliverInput();

}  // namespace Interface
