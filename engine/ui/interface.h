#pragma once

#include "engine/base/math.h"

// What concerns all canvases at once.
namespace Interface {

// Whether an interface element would take a press at this screen point.
bool Covers(Vec2 point);

// For the Runtime. DeliverInput hands this frame's pointer and keys to the controls, and tells whether one took a
// press.
bool DeliverInput();
void LayOut();

}  // namespace Interface
