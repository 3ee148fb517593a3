#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/sound_clip.h"
#include "engine/scene/owner.h"
#include "framework/audio/playing_sound.h"

namespace Mirel::Audio {

class AudioHandler;
class AudioStreamContainer;

// Clips with pauses between them, as a stream is playing them.
struct AudioSequenceStream {
  std::vector<SoundRef> clips;
  std::vector<float> intervals;
  float length = 0;
  // The passes left, the running one included; negative is endless.
  int repeats = 0;
};

// One sound source of a group, used for sound after sound. Callers reach it through a PlayingSound.
class AudioStream : public Owner {
 public:
  // It joins the group. One on a source of the caller's own is the caller's, and is in the group only until it stops.
  AudioStream(AudioStreamContainer& container, SoundSource& src);

  PlayingSound Play(const AudioHandler& handler);
  void Stop();
  // A sound that does not loop fades over no more than its time left.
  void Stop(float fade_duration);
  void CompleteStream();

  bool HasSource() const { return bool(_src); }
  bool IsAttachedTo(const Object& object) const;
  bool IsPlaying() const;
  // Goes up with every sound, so that a handle can tell its own from a later one.
  unsigned PlayNumber() const { return _playNumber; }
  bool IsPlayingClip(std::string_view clip_name, bool searchInWholeSequence) const;
  // It began, in this very frame, the clips and pauses that the request asks for.
  bool IsStartOf(const AudioHandler& handler) const;
  std::string GetClipName() const;
  float GetTimeLeft() const;

  void SetVolume(float volume);
  void SetPitch(float pitch);
  void SetLoops(int repetitions);
  void SetOutputMixerGroup(Handle<MixerOutput> mixer_group);
  // Replaces the fade that is running.
  void SetSmoothVolume(float duration, float target, Callback<> callback);

  // For the group, when its volume, mute or handling of the time scale has changed.
  void FollowGroup();

  // Other lines than errors are written only with audio_controller_debug.
  void LogClip(std::string_view msg, bool error = false) const;

 private:
  Routine PlaySingle(SoundRef clip);
  Routine PlaySequence();
  Routine PlayToEnd(SoundRef clip);
  Routine FadeVolume(float duration, float target, Callback<> callback);

  Clock TimingClock() const;

  AudioStreamContainer& _container;
  Handle<SoundSource> _src;
  Handle<MixerOutput> _output;
  bool _playing = false;
  unsigned _playNumber = 0;
  std::int64_t _startFrame = -1;
  float _volumeSelf = 1;
  float _pitchSelf = 1;
  std::optional<AudioSequenceStream> _sequence;
  RoutineHandle _fade;
};

}  // namespace Mirel::Audio
