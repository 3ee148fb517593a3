#pragma once

#include <string_view>
#include <vector>

#include "engine/audio/sound_clip.h"
#include "framework/audio/playing_sound.h"
#include "framework/core/settings/audio_group_settings.h"

namespace Mirel::Audio {

// A request to play clips one after the other. Nothing sounds until Start:
//
//   AudioController::Play({"zb-11", "||0.5", "zb-12"}).LikeVoice().Volume(0.8f).Start();
class [[nodiscard]] AudioHandler {
 public:
  explicit AudioHandler(std::vector<SoundRef> clips = {}) : _clips(std::move(clips)) {}

  // These are refused, with an error line, while its sound plays.
  AudioHandler& Group(int index);
  AudioHandler& Group(StreamGroup group) { return Group(static_cast<int>(group)); }
  AudioHandler& LikeVoice() { return Group(StreamGroup::VOICE); }
  // If not, and the group already plays the first clip, that sound takes this volume, pitch and loop instead.
  AudioHandler& AllowDuplicate(bool duplicates_allowed);
  // It plays on in the pause, and its fades and intervals count real time.
  AudioHandler& IgnorePause(bool ignore_pause);
  // The seconds before each clip, and perhaps after the last.
  AudioHandler& Intervals(std::vector<float> intervals);

  // These change the sound while it plays. A negative volume means 1.
  AudioHandler& Volume(float volume);
  AudioHandler& Loop(bool loop);
  AudioHandler& Pitch(float pitch);

  // Empty without clips, and while a scene change refuses new sounds. Each call starts it anew, except when the group
  // has already started the same clips and pauses in this frame: then it is that sound, which takes this volume, pitch
  // and loop.
  PlayingSound Start();
  bool isSoundStarted() const { return !_playingSound.IsEmpty(); }

  // One pass up to the end of the last clip, with a little to spare.
  float CalculateFullLength() const;

 private:
  friend class AudioStream;

  bool MayChange(std::string_view label) const;
  bool IsSequence() const { return _clips.size() > 1 || !_intervals.empty(); }
  PlayingSound Launch() const;
  // A sound already playing these clips, given this request's settings.
  PlayingSound TakeOver(const PlayingSound& running) const;

  std::vector<SoundRef> _clips;
  std::vector<float> _intervals;
  int _streamGroupId = AudioGroupSettings::FX;
  float _volume = 1;
  float _pitch = 1;
  bool _loop = false;
  bool _duplicatesAllowed = true;
  bool _ignorePause = false;
  PlayingSound _playingSound;
};

}  // namespace Mirel::Audio
