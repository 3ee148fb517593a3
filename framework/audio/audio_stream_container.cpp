/*
 * Runs one group of sounds: it holds the group's volume and mute, saves them to the preferences on
 * request, and passes changes on to the streams. _pool owns the streams on the group's own
 * sources, and GetEmpty lends from it. _elements holds handles to the bound streams, which may
 * include those of callers, and the searches, stops and updates go over these through Streams. The
 * preference keys end in the group's name, so groups of the same name would share their settings.
 */
#include "framework/audio/audio_stream_container.h"

#include "engine/audio/sound_source.h"
#include "engine/base/log.h"
#include "engine/scene/world.h"
#include "engine/system/preferences.h"
#include "framework/audio/audio_controller.h"
#include "framework/audio/audio_stream.h"
#include "framework/core/base/catched_exception.h"
#include "framework/core/base/utils.h"
#include "framework/core/services/next_frame_call.h"

namespace Mirel::Audio {

// Members are set in the order of their declarations: _volume needs _name, and _gain needs _volume
// and _settings, so that order must stay. A volume of 0.5 and a multiplier of 0.8 give a gain of
// 0.4.
AudioStreamContainer::AudioStreamContainer(AudioGroupSettings group_settings, std::string name)
    : _settings(group_settings),
      _name(std::move(name)),
      _volume(StoredVolume(settings_volume_pref + _name)),
      _gain(_volume * _settings.volume_multiplier),
      _mute(Utils::StoredInt(settings_muted_pref + _name) == 1) {
  SourceParent();
}

// Defined here because destroying _pool needs the complete AudioStream type, which this file
// includes.
AudioStreamContainer::~AudioStreamContainer() = default;

void AudioStreamContainer::SetVolume(float volume, bool save_prefs) {
  if (save_prefs) {
    Preferences::SetFloat(settings_volume_pref + _name, volume);
    NextFrameCall::SavePrefs();
  }
  // Comes before UpdateStreams, since the streams read the gain back.
  _gain = volume * _settings.volume_multiplier;
  UpdateStreams();
  Utils::Attempt("Audio group " + _name, [this] { OnGroupVolumeChanged.RaiseUnguarded(_gain); });
  // Set last, because listeners of the event may still read the old volume.
  _volume = volume;
}

void AudioStreamContainer::Mute(bool param, bool save_prefs) {
  _mute = param;
  if (save_prefs) {
    Preferences::SetInt(settings_muted_pref + _name, param ? 1 : 0);
    NextFrameCall::SavePrefs();
  }
  UpdateStreams();
}

void AudioStreamContainer::SetHandleTimeScale(bool handle) {
  _handleTimeScale = handle;
  UpdateStreams();
}

bool AudioStreamContainer::IsSoundPlayingAny() const { return std::ranges::any_of(Streams(), &AudioStream::IsPlaying); }

PlayingSound AudioStreamContainer::GetPlaying(std::string_view snd_name) const {
  for (const auto& stream : Streams()) {
    if (stream->IsPlayingClip(snd_name, true)) return PlayingSound(*stream);
  }
  return PlayingSound::Empty();
}

PlayingSound AudioStreamContainer::GetStartedThisFrame(const AudioHandler& request) const {
  for (const auto& stream : Streams()) {
    if (stream->IsStartOf(request)) return PlayingSound(*stream);
  }
  return PlayingSound::Empty();
}

int AudioStreamContainer::StopSound(std::string_view snd_name, float fade_duration) {
  if (snd_name.empty()) return 0;
  AudioControllerBase::LogMessage(fmt::format("StopSound {} with fade {}", snd_name, fade_duration));
  int count = 0;
  for (const auto& stream : Streams()) {
    if (!stream->IsPlayingClip(snd_name, true)) continue;
    stream->Stop(fade_duration);
    // A sound still fading from an earlier call is counted again.
    ++count;
  }
  return count;
}

void AudioStreamContainer::StopSounds(float fade_duration) {
  for (const auto& stream : Streams()) stream->Stop(fade_duration);
}

void AudioStreamContainer::OnPrepareNewSound() {
  if (_settings.isSoloGroup) StopSounds(0);
}

AudioStream& AudioStreamContainer::GetEmpty() {
  // A stream whose source is gone can't play again, so it is dropped before the search for an idle
  // one.
  std::erase_if(_pool, [](const auto& stream) { return !stream->HasSource(); });
  const auto idle = std::ranges::find_if_not(_pool, &AudioStream::IsPlaying);
  if (idle != _pool.end()) return **idle;
  AudioControllerBase::LogMessage("Creating new stream on group " + _name);
  // The new stream binds itself, and IsPooled knows it by its source, which sits on the group's
  // object.
  return *_pool.emplace_back(std::make_unique<AudioStream>(*this, SourceParent().Add<SoundSource>()));
}

void AudioStreamContainer::BindStream(AudioStream& stream) {
  // Also drops the handles of streams that no longer exist.
  _elements = Streams();
  if (std::ranges::count(_elements, Handle<AudioStream>(stream)) == 0) _elements.emplace_back(stream);
}

void AudioStreamContainer::UnbindStream(AudioStream& stream) { std::erase(_elements, Handle<AudioStream>(stream)); }

bool AudioStreamContainer::IsPooled(const AudioStream& stream) const {
  return _srcParent && stream.IsAttachedTo(*_srcParent);
}

std::vector<Handle<AudioStream>> AudioStreamContainer::Streams() const {
  std::vector<Handle<AudioStream>> live = _elements;
  std::erase_if(live, [](const Handle<AudioStream>& stream) { return !stream; });
  return live;
}

Object& AudioStreamContainer::SourceParent() {
  if (!_srcParent) {
    _srcParent = World::Create("[" + _name + "] AudioSources");
    _srcParent->KeepAcrossScenes();
  }
  return *_srcParent;
}

void AudioStreamContainer::UpdateStreams() {
  for (const auto& stream : Streams()) stream->FollowGroup();
}

float StoredVolume(std::string_view key) {
  const float stored = Utils::StoredFloat(key, 1);
  // 1.7 becomes 1 and -0.2 becomes 0; a NaN fails the comparisons and ends as 1. The stored value
  // itself stays as it is.
  if (stored >= 0 && stored <= 1) return stored;
  Log::Warning("{}The stored {} of {} is out of range", AudioControllerBase::kLogTag, key, stored);
  return stored < 0 ? 0 : 1;
}

}  // namespace Mirel::Audio
