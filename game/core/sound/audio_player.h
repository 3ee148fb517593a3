#pragma once

#include <string_view>

#include "engine/audio/sound_clip.h"
#include "engine/scene/component.h"

// The one way in which the game plays effects, voice lines and music. Clips are named without regard to letter case.
// What starts a sound returns the seconds that it has left to play, or 0.1 if nothing started.
//
//   After(AudioPlayer::Instance().PlaySpeech("zb-11"), Clock::Game, [] { AudioPlayer::Instance().Play("knopka"); });
class AudioPlayer : public Component {
 public:
  static AudioPlayer& Instance();

  // Every call is a new, overlapping effect, but one frame starts each effect once. It rises from silence over
  // `delayFade` seconds.
  float Play(std::string_view audioClipName, float delayFade = 0, float volume = 1, bool loop = false);
  // An effect of that name that already plays only takes full volume and the `loop` flag.
  void PlayIfNotPlaying(std::string_view audioClipName, bool loop = false);
  // Every effect and voice line, but not the music.
  void Stop(float delayFade = 0);
  // Whether there was such a sound to stop.
  bool Stop(std::string_view audioClipName, float delayFade = 0);
  // Any effect.
  bool IsSoundPlaying() const;

  // Cuts off the line that is being spoken.
  float PlaySpeech(std::string_view audioClipName);
  // Returns 0, and starts nothing, while a line is being spoken.
  float PlaySpeechIfNotPlaying(std::string_view audioClipName);
  void StopSpeech();
  bool IsSpeechPlaying() const;

  // Crossfades to a song, which loops. Music follows the master volume, but not the mute of the MUSIC group.
  void PlayMusic(SoundRef audioClip, float delayFade = 0);
  void StopMusic(float delayFade = 0);
  bool IsMusicPlaying() const;
  // The root mean square of what the music has just played.
  float GetCurrentMusicLinear() const;

 private:
  void OnCreate() override;

  void AddMusicSource(float volume);
  Tween SetVolumeSource(SoundSource& source, float volume, float delayFade);

  Handle<SoundSource> _musicSource;
  float _musicVolume = 1;
};
