#pragma once

#include "engine/scene/world.h"
#include "framework/core/scenes/scenes.h"

namespace PrototypeHelpers {

// None for a scene that the list does not name.
inline Mirel::Scenes GetCurrentScene() {
  return EnumNamed<Mirel::Scenes>(World::ActiveScene().Name()).value_or(Mirel::Scenes::None);
}

// The music stays well below the voice.
float MusicVolume();

}  // namespace PrototypeHelpers
