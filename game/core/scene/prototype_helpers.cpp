/*
 * Scales the music group's volume down to a fixed share: 0.8 becomes 0.12.
 */
#include "game/core/scene/prototype_helpers.h"

#include "game/core/sound/game_settings.h"

namespace {

constexpr float kMusicShare = 0.15f;

}  // namespace

float PrototypeHelpers::MusicVolume() { return GameSettings::GetMusicVol() * kMusicShare; }
