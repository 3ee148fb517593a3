#pragma once

#include "engine/base/math.h"

// The screen, in pixels from its bottom left.
namespace Display {

// Never less than one pixel each way.
Vec2 Size();
// Width over height.
float Aspect();
// The part that no notch or system bar covers.
Rect SafeArea();

// For the window and the harness. The first makes all of the screen safe.
void Resize(glm::ivec2 size);
void SetSafeArea(Rect area);

}  // namespace Display
