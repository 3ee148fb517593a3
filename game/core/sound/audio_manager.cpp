/*
 * Runs the playlist on an object that survives scene changes, and leaves the actual sound to
 * AudioPlayer. A song starts by choice, by a change of scene or by the switch timer, and these
 * paths meet in PlayGivenClipIndex. That method does not touch the timer, so its callers restart
 * it first. Automatic switching needs a song that is active and not skipped, while a chosen song
 * needs only a valid index.
 */
#include "game/core/sound/audio_manager.h"

#include "engine/content/content.h"
#include "engine/runtime.h"
#include "engine/scene/world.h"
#include "framework/core/base/logger.h"
#include "game/core/sound/audio_player.h"

namespace {

constexpr int kSongCount = 10;
constexpr int kSongsThatTakeTurns = 7;
constexpr float kMusicSwitchDelay = 60;
constexpr float kCrossfade = 1;

bool Holds(const std::vector<SoundRef>& clips, const SoundRef& clip) { return std::ranges::count(clips, clip) > 0; }

SoundRef LoadSong(int number) {
  const std::string path = fmt::format("Sounds/NonLanguage/Loop {} song", number);
  SoundRef song = Resources::LoadSound(path);
  // Throwing here guarantees that _songs has all kSongCount entries, which the wrap-around in
  // GetClosestAvailableSong relies on.
  if (!song) throw std::runtime_error("there is no sound \"" + path + "\"");
  return song;
}

}  // namespace

AudioManager& AudioManager::Instance() {
  auto& instance = Runtime::State<Handle<AudioManager>>();
  if (!instance) instance = World::Create("AudioManager").Add<AudioManager>();
  return *instance;
}

void AudioManager::OnCreate() {
  Self().KeepAcrossScenes();
  // File numbers start at 1 but indices at 0, so "Loop 1 song" has index 0.
  for (int number = 1; number <= kSongCount; ++number) _songs.push_back(LoadSong(number));
  _activeClips = _songs;
  // The songs at indices 7 to 9 are active as well, yet automatic switching passes over them.
  _skippedClips.assign(_songs.begin() + kSongsThatTakeTurns, _songs.end());
  World::ActiveSceneChanged().Add(*this, [this](const std::string&) { OnActiveSceneChanged(); });
}

void AudioManager::PlayAvailableMusic() {
  if (AudioPlayer::Instance().IsMusicPlaying()) return;
  if (IsActiveClip(CurrentSong())) {
    PlayChosenSong(_indexCurrentMusic);
  } else {
    PlayNextAvailableSong();
  }
}

bool AudioManager::PlayChosenSong(int chosenIndex) {
  if (chosenIndex < 0 || chosenIndex >= std::ssize(_songs)) {
    Logger::Error("Out of songs range");
    return false;
  }
  // Choosing the song that is already playing leaves its timer running and does not start it
  // afresh.
  if (chosenIndex == _indexCurrentMusic && AudioPlayer::Instance().IsMusicPlaying()) return false;
  RestartSwitchTimer();
  PlayGivenClipIndex(chosenIndex);
  return true;
}

bool AudioManager::IsActiveClip(const SoundRef& audioClip) const { return Holds(_activeClips, audioClip); }

bool AudioManager::ActivateClip(const SoundRef& audioClip) {
  if (!Holds(_songs, audioClip)) return false;
  _activeClips.push_back(audioClip);
  return true;
}

bool AudioManager::DeactivateClip(const SoundRef& audioClip) {
  const auto found = std::ranges::find(_activeClips, audioClip);
  if (found == _activeClips.end()) return false;
  // Removes one entry only, so a song that was activated twice is still active after this.
  _activeClips.erase(found);
  return true;
}

void AudioManager::OnActiveSceneChanged() {
  AudioPlayer& player = AudioPlayer::Instance();
  if (_activeClips.empty()) {
    player.StopMusic(kCrossfade);
  } else if (!player.IsMusicPlaying()) {
    PlayChosenSong(_indexCurrentMusic);
  } else if (!IsActiveClip(CurrentSong())) {
    PlayNextAvailableSong();
  }
}

void AudioManager::PlayGivenClipIndex(int chosenIndex) {
  // Must come first, since CurrentSong() reads the index both for the player and for the event.
  _indexCurrentMusic = chosenIndex;
  AudioPlayer::Instance().PlayMusic(CurrentSong(), kCrossfade);
  OnMusicChangedEvent.Raise(CurrentSong()->Name());
}

void AudioManager::PlayNextAvailableSong() {
  // Restarted even if no song qualifies, so the search is repeated after another minute and can
  // find a song activated in the meantime.
  RestartSwitchTimer();
  if (const std::optional<int> next = GetClosestAvailableSong()) PlayGivenClipIndex(*next);
  OnMusicChangedEvent.Raise(CurrentSong()->Name());
}

void AudioManager::RestartSwitchTimer() {
  // Without this the old countdown would go on beside the new one and cut a freshly chosen song
  // short.
  _musicPlayTween.Kill();
  _musicPlayTween = After(kMusicSwitchDelay, Clock::Real, [this] { PlayNextAvailableSong(); });
}

std::optional<int> AudioManager::GetClosestAvailableSong() const {
  // Starts with the song after the current one and wraps around: from index 6 it passes over 7, 8
  // and 9 and tries 0. The last step comes back to the current song, so a lone eligible song is
  // played again.
  for (int step = 1; step <= kSongCount; ++step) {
    const int index = (_indexCurrentMusic + step) % kSongCount;
    if (IsActiveClip(_songs.at(index)) && !Holds(_skippedClips, _songs[index])) return index;
  }
  return std::nullopt;
}
