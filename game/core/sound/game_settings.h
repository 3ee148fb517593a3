#pragma once

#include "framework/audio/audio_controller.h"

namespace GameSettings {

inline float GetMusicVol() { return Mirel::AudioController::GetGroup(Mirel::StreamGroup::MUSIC).Volume(); }

}  // namespace GameSettings
