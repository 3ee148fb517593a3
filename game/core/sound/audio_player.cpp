/*
 * Plays effects and voice lines through AudioController's groups, and music through sound sources
 * of its own. Those sources sit on one object that is kept across scenes, so a song can outlast
 * the scene it started in. _musicSource points to the newest source, and during a crossfade the
 * previous one fades out beside it. OnCreate has to add the first source before any music method
 * is called, because they use the handle without checking it.
 */
#include "game/core/sound/audio_player.h"

#include <array>
#include <cmath>
#include <numeric>

#include "engine/audio/sound_source.h"
#include "engine/runtime.h"
#include "engine/scene/world.h"
#include "framework/audio/audio_controller.h"
#include "framework/core/base/logger.h"
#include "game/core/scene/prototype_helpers.h"

using Mirel::AudioController;
using Mirel::StreamGroup;

namespace {

constexpr int kMeteredSamples = 1024;

}  // namespace

AudioPlayer& AudioPlayer::Instance() {
  auto& instance = Runtime::State<Handle<AudioPlayer>>();
  if (!instance) instance = World::Create("AudioPlayer_Music").Add<AudioPlayer>();
  return *instance;
}

void AudioPlayer::OnCreate() {
  Self().KeepAcrossScenes();
  // Read once, here; each later song rises to this value.
  _musicVolume = PrototypeHelpers::MusicVolume();
  AddMusicSource(_musicVolume);
}

float AudioPlayer::Play(std::string_view audioClipName, float delayFade, float volume, bool loop) {
  const bool fades = delayFade != 0;
  // A sound that fades in has to start at 0, or it would be heard at full volume before the fade
  // takes hold.
  const auto sound = AudioController::Play({audioClipName}).Loop(loop).Volume(fades ? 0 : volume).Start();
  if (fades) sound.FadeVolume(volume, delayFade);
  return sound.TimeLeft();
}

void AudioPlayer::PlayIfNotPlaying(std::string_view audioClipName, bool loop) {
  AudioController::Play({audioClipName}).Loop(loop).AllowDuplicate(false).Start();
}

void AudioPlayer::Stop(float delayFade) {
  AudioController::GetGroup(StreamGroup::FX).StopSounds(delayFade);
  AudioController::GetGroup(StreamGroup::VOICE).StopSounds(delayFade);
}

bool AudioPlayer::Stop(std::string_view audioClipName, float delayFade) {
  return AudioController::StopSound(audioClipName, delayFade) > 0;
}

bool AudioPlayer::IsSoundPlaying() const { return AudioController::GetGroup(StreamGroup::FX).IsSoundPlayingAny(); }

float AudioPlayer::PlaySpeech(std::string_view audioClipName) {
  // Ends the current line first, so that two lines started here do not overlap.
  StopSpeech();
  return AudioController::PlayVoice(audioClipName, 1, false).TimeLeft();
}

float AudioPlayer::PlaySpeechIfNotPlaying(std::string_view audioClipName) {
  return IsSpeechPlaying() ? 0 : PlaySpeech(audioClipName);
}

void AudioPlayer::StopSpeech() { AudioController::Release(StreamGroup::VOICE); }

bool AudioPlayer::IsSpeechPlaying() const { return AudioController::GetGroup(StreamGroup::VOICE).IsSoundPlayingAny(); }

void AudioPlayer::PlayMusic(SoundRef audioClip, float delayFade) {
  StopMusic(delayFade);
  // The handle is copied now, because the next line points _musicSource at the new source. The old
  // one stays alive for the length of its fade.
  After(delayFade, Clock::Game, [old = _musicSource] { old->Destroy(); });
  AddMusicSource(0);
  // The old song is already fading and the new source has no clip, so a null clip ends in silence.
  if (!audioClip) return Logger::Error("No clip received");
  _musicSource->SetClip(std::move(audioClip));
  SetVolumeSource(*_musicSource, _musicVolume, delayFade);
  _musicSource->Play();
}

void AudioPlayer::StopMusic(float delayFade) {
  // Captures the source itself, not this: by the time the fade ends, _musicSource may already be
  // the next song's source, which must not be stopped.
  SetVolumeSource(*_musicSource, 0, delayFade).OnComplete([source = _musicSource] { source->Stop(); });
}

bool AudioPlayer::IsMusicPlaying() const { return _musicSource->IsPlaying(); }

float AudioPlayer::GetCurrentMusicLinear() const {
  std::array<float, kMeteredSamples> samples{};
  _musicSource->ReadLatestOutput(samples);
  // The sum of the squares, divided by the number of samples, under a root: 1024 samples of 0.5
  // sum to 256, which gives 0.25 and then 0.5.
  return std::sqrt(std::inner_product(samples.begin(), samples.end(), samples.begin(), 0.f) / kMeteredSamples);
}

void AudioPlayer::AddMusicSource(float volume) {
  _musicSource = Self().Add<SoundSource>();
  _musicSource->SetLoops(true);
  _musicSource->SetVolume(volume);
}

Tween AudioPlayer::SetVolumeSource(SoundSource& source, float volume, float delayFade) {
  // An earlier fade on this source would otherwise go on pulling the volume towards its own
  // target.
  Tweens::KillOn(source);
  // Without a fade the volume is set at once, but a tween is still returned so that StopMusic can
  // attach its OnComplete.
  if (delayFade <= 0) source.SetVolume(volume);
  return VolumeTo(source, volume, delayFade);
}
