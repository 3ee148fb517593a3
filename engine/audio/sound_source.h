#pragma once

#include <span>

#include "engine/audio/sound_clip.h"
#include "engine/base/event.h"
#include "engine/scene/component.h"

// Plays one clip at a time. Its position runs on the frames' real time, so timing is the same without a sound device.
// It stops when it is switched off. Fields: `clip`, `volume`, `pitch`, `loop`, `autoplay` (false).
class SoundSource : public Component {
 public:
  const SoundRef& Clip() const;
  // Stops what plays.
  void SetClip(SoundRef clip);

  // From the position that was set since it last stopped, or else from the start.
  void Play();
  void Stop();
  void Pause();
  void Resume();
  // Started and not ended, stopped or paused by Pause. The listener's pause does not count.
  bool IsPlaying() const;

  // Seconds into the clip.
  float Time() const;
  void SetTime(float seconds);
  float Volume() const;
  void SetVolume(float volume);
  // Also the speed; at 0 it stands still.
  float Pitch() const;
  void SetPitch(float pitch);
  bool Loops() const;
  void SetLoops(bool loops);
  bool IsMuted() const;
  void SetMuted(bool muted);
  bool IgnoresListenerPause() const;
  void SetIgnoresListenerPause(bool ignores);

  // Fills `samples` with what it has just played, in mono from -1 to 1, after its volume.
  void ReadLatestOutput(std::span<float> samples);

  void ListFields(Fields& fields) override;
};

// The ear that hears every source.
namespace SoundListener {

float Volume();
void SetVolume(float volume);
bool IsPaused();
void SetPaused(bool paused);

// Raised whenever a source starts a clip.
Event<const SoundSource&>& SoundStarted();

// For the Runtime.
void Update();

}  // namespace SoundListener
