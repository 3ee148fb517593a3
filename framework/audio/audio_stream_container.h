#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/event.h"
#include "framework/audio/playing_sound.h"
#include "framework/core/settings/audio_group_settings.h"

class Object;

namespace Mirel::Audio {

class AudioHandler;

// One group of sounds: its stored volume and mute, and its pool of streams.
class AudioStreamContainer {
 public:
  static constexpr char settings_volume_pref[] = "mirelgroupvolume";
  static constexpr char settings_muted_pref[] = "mirelgroupmuted";

  AudioStreamContainer(AudioGroupSettings group_settings, std::string name);
  AudioStreamContainer(const AudioStreamContainer&) = delete;
  AudioStreamContainer& operator=(const AudioStreamContainer&) = delete;
  ~AudioStreamContainer();

  // Raised with the new Gain, while Volume is still the old one.
  Event<float> OnGroupVolumeChanged;

  bool IsMusicLike() const { return _settings.isMusicLike; }

  float Volume() const { return _volume; }
  void SetVolume(float volume, bool save_prefs);
  // The volume times the group's fixed multiplier.
  float Gain() const { return _gain; }
  bool IsMuted() const { return _mute; }
  void Mute(bool param, bool save_prefs);
  // The pitch follows the time scale.
  bool HandleTimeScale() const { return _handleTimeScale; }
  void SetHandleTimeScale(bool handle);

  bool IsSoundPlayingAny() const;
  // The first sound that has a clip of this name, in any letter case.
  PlayingSound GetPlaying(std::string_view snd_name) const;
  // The sound that the request would start, if one of the group's streams has started it in this frame.
  PlayingSound GetStartedThisFrame(const AudioHandler& request) const;
  // Returns how many it stops.
  int StopSound(std::string_view snd_name, float fade_duration);
  void StopSounds(float fade_duration);

  // For a request that starts: a solo group falls silent; an idle stream is reused, or a new one made.
  void OnPrepareNewSound();
  AudioStream& GetEmpty();

  // A bound stream follows the group's volume and mute, and stops with it. It is held once.
  void BindStream(AudioStream& stream);
  void UnbindStream(AudioStream& stream);
  // Its source is one of the group's own.
  bool IsPooled(const AudioStream& stream) const;

 private:
  Object& SourceParent();
  // A copy, because a stream may leave the group when it stops.
  std::vector<Handle<AudioStream>> Streams() const;
  void UpdateStreams();

  AudioGroupSettings _settings;
  std::string _name;
  Handle<Object> _srcParent;
  std::vector<std::unique_ptr<AudioStream>> _pool;
  std::vector<Handle<AudioStream>> _elements;
  float _volume;
  float _gain;
  bool _mute;
  bool _handleTimeScale = false;
};

// A volume from the preferences: 1 if there is none, and brought into range, with a warning, if it is outside.
float StoredVolume(std::string_view key);

}  // namespace Mirel::Audio
