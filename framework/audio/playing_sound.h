#pragma once

#include "engine/base/callback.h"
#include "engine/time/routine.h"

namespace Mirel::Audio {

class AudioStream;

// A volume stage that sounds of any group can share on their way out.
struct MixerOutput : Tracked {
  float volume = 1;
};

// One started sound. It is empty once that sound has stopped, whatever its stream plays next, and calls on an empty
// one do nothing.
class PlayingSound {
 public:
  // The time left of a sound that does not play. It is not 0, so that callers who wait for it always let a frame pass.
  static constexpr float kNoTimeLeft = 0.1f;

  static PlayingSound Empty() { return {}; }

  PlayingSound() = default;
  // Empty unless the stream is playing.
  explicit PlayingSound(AudioStream& stream);

  bool IsEmpty() const;
  // Of a sequence, this is its full length throughout.
  float TimeLeft() const;
  operator float() const { return TimeLeft(); }
  // Lasts while the sound plays, and then while a scene change refuses new sounds.
  Routine WaitForEnd() const;

  // A negative volume means 1.
  PlayingSound Volume(float volume) const;
  PlayingSound Pitch(float pitch) const;
  // An empty one means straight out.
  PlayingSound MixerGroup(Handle<MixerOutput> mixer_group) const;
  PlayingSound Loop(bool loop) const { return Loops(loop ? -1 : 0); }
  // Counts the pass that is playing; negative is endless. A single clip can only be endless or play once.
  PlayingSound Loops(int repetitions) const;
  PlayingSound FadeVolume(float target, float duration, Callback<> callback = {}) const;
  PlayingSound Stop() const;

  // Lets go of the sound, which plays on.
  void Dispose() { _stream = nullptr; }

  // Unlike ==, it does not hold between two empty ones.
  bool Equals(const PlayingSound& other) const { return !other.IsEmpty() && *this == other; }
  bool operator==(const PlayingSound& other) const;

 private:
  // Notes an access that comes too late.
  bool CanAccess() const;

  Handle<AudioStream> _stream;
  // 0 for one that never had a sound.
  unsigned _playNumber = 0;
};

}  // namespace Mirel::Audio
