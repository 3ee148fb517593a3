#pragma once

#include "engine/runtime.h"

enum class JukeboxState { STATE_OUT, STATE_CHOOSING_MUSIC };

// What the two layouts of the jukebox share. It outlasts the scene.
namespace JukeboxZoom {

inline constexpr float kCloseSize = 3;
inline constexpr float kSeconds = 2;

inline JukeboxState& SceneState() { return Runtime::State<JukeboxState>(); }

}  // namespace JukeboxZoom
