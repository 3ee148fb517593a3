/*
 * Plays a random laugh without remembering which, and that is why StopLaugh stops every sound in
 * the list.
 */
#include "game/core/customers/laugh.h"

#include <array>

#include "engine/base/random.h"
#include "game/core/sound/audio_player.h"

namespace {

constexpr std::array kLaughs{"Smex 1", "smex 2"};

}  // namespace

void PlayLaugh() { AudioPlayer::Instance().Play(Random::Pick(kLaughs)); }

void StopLaugh() {
  for (const char* laugh : kLaughs) AudioPlayer::Instance().Stop(laugh);
}
