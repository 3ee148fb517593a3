#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/audio/sound_clip.h"
#include "engine/base/event.h"
#include "engine/scene/component.h"

// The playlist: ten looping songs, of which those in the rotation take turns, a minute each.
class AudioManager : public Component {
 public:
  static AudioManager& Instance();

  // Raised with the song's name when one starts, and again after every automatic switch.
  Event<const std::string&> OnMusicChangedEvent;

  // Starts the music unless it plays already.
  void PlayAvailableMusic();
  // Any song can be chosen, in the rotation or not. False if there is no such song, or if it plays already.
  bool PlayChosenSong(int chosenIndex);

  int currentPlayingIndex() const { return _indexCurrentMusic; }
  std::vector<SoundRef> GetMusicList() const { return _songs; }

  // The rotation. A song that is activated twice must be deactivated twice.
  bool IsActiveClip(const SoundRef& audioClip) const;
  bool ActivateClip(const SoundRef& audioClip);
  bool DeactivateClip(const SoundRef& audioClip);

 private:
  void OnCreate() override;

  void OnActiveSceneChanged();
  void PlayGivenClipIndex(int chosenIndex);
  void PlayNextAvailableSong();
  void RestartSwitchTimer();
  std::optional<int> GetClosestAvailableSong() const;
  const SoundRef& CurrentSong() const { return _songs.at(_indexCurrentMusic); }

  std::vector<SoundRef> _songs;
  std::vector<SoundRef> _activeClips;
  // These play only when they are chosen.
  std::vector<SoundRef> _skippedClips;
  Tween _musicPlayTween;
  int _indexCurrentMusic = 0;
};
