/*
 * Reads the music volume from the audio framework's MUSIC group and keeps no copy.
 */
#pragma once

#include "framework/audio/audio_controller.h"

namespace GameSettings {

inline float GetMusicVol() { return Mirel::AudioHandlerExtensions::Container(Mirel::StreamGroup::MUSIC).Volume(); }

}  // namespace GameSettings
