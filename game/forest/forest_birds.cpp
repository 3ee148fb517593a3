/*
 * Plays a random song quietly once game time has passed a stored moment, then moves that moment on
 * by a random number of whole seconds.
 */
#include "game/forest/forest_birds.h"

#include "engine/engine.h"
#include "game/core/sound/audio_player.h"

namespace {

constexpr std::array kSongs{"datel", "Ptizu"};
constexpr float kVolume = 0.3f;

}  // namespace

void ForestBirds::Update() {
  if (Frame::Now() <= _nextSong) return;
  _nextSong = Frame::Now() + static_cast<float>(Random::Int(8, 10));
  AudioPlayer::Instance().Play(Random::Pick(kSongs), 0, kVolume);
}

void ForestBirds::SingSoon() { _nextSong = Frame::Now(); }
