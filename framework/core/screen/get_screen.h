#pragma once

#include "engine/draw/camera.h"

// The part of the world that is seen.
namespace Mirel::GetScreen {

// The main camera, or else one named "Main Camera", or else any.
Handle<Camera> FindCamera();

inline Vec2 MinWorld(const Camera& camera) { return camera.View().min; }
inline Vec2 MaxWorld(const Camera& camera) { return camera.View().max; }
inline float left() { return MinWorld(*FindCamera()).x; }

}  // namespace Mirel::GetScreen
