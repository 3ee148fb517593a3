#pragma once

#include <memory>
#include <span>
#include <vector>

#include "engine/audio/sound_clip.h"
#include "engine/base/event.h"
#include "engine/scene/component.h"

namespace platform {
class AudioDevice;
class AudioStream;
class OggReader;
}  // namespace platform

// Plays one clip at a time. Its position runs on the frames' real time, so timing is the same without a sound device.
// It stops when it is switched off. Fields: `clip`, `volume`, `pitch`, `loop`, `autoplay` (false).
class SoundSource : public Component {
 public:
  SoundSource();
  ~SoundSource() override;

  const SoundRef& Clip() const { return _clip; }
  // Stops what plays.
  void SetClip(SoundRef clip);

  // From the position that was set since it last stopped, or else from the start.
  void Play();
  void Stop();
  void Pause();
  void Resume();
  // Started and not ended, stopped or paused by Pause. The listener's pause does not count.
  bool IsPlaying() const { return _state == State::Playing; }

  // Seconds into the clip.
  float Time() const { return static_cast<float>(_time); }
  void SetTime(float seconds);
  float Volume() const { return _volume; }
  void SetVolume(float volume);
  // Also the speed; at 0 it stands still.
  float Pitch() const { return _pitch; }
  void SetPitch(float pitch);
  bool Loops() const { return _loops; }
  void SetLoops(bool loops);
  bool IsMuted() const { return _muted; }
  void SetMuted(bool muted) { _muted = muted; }
  bool IgnoresListenerPause() const { return _ignoresListenerPause; }
  void SetIgnoresListenerPause(bool ignores) { _ignoresListenerPause = ignores; }

  // Fills `samples` with what it has just played, its first channel from -1 to 1, after its volume.
  void ReadLatestOutput(std::span<float> samples);

  void ListFields(Fields& fields) override;

 private:
  friend class Mixer;

  enum class State { Stopped, Playing, Paused };

  void OnSwitchedOn() override;
  void OnSwitchedOff() override { Stop(); }

  bool StandsStill() const;
  float HeardVolume() const { return _muted ? 0 : _volume; }
  void Feed(platform::AudioDevice& device);
  void Advance(float seconds);
  void Rewind();

  SoundRef _clip;
  float _volume = 1;
  float _pitch = 1;
  bool _loops = false;
  bool _autoplay = false;
  bool _muted = false;
  bool _ignoresListenerPause = false;

  State _state = State::Stopped;
  double _time = 0;
  float _startTime = 0;
  // Made from `_time` whenever the source plays without one, so dropping it is how a jump is heard.
  std::unique_ptr<platform::AudioStream> _stream;
  // A reader of its own, because the stream's runs ahead of what is heard.
  std::unique_ptr<platform::OggReader> _meter;
};

// The ear that hears every source.
namespace SoundListener {

float Volume();
void SetVolume(float volume);
bool IsPaused();
void SetPaused(bool paused);

// Raised whenever a source starts a clip.
Event<const SoundSource&>& SoundStarted();
// Raised whenever a clip stops playing, for whatever reason, while the source still holds it.
Event<const SoundSource&>& SoundEnded();
// The sources that are playing, the earliest first.
std::vector<Handle<SoundSource>> Playing();

// For the Runtime.
void Update();
// For a window that stops running frames: all is silent, and keeps its place, until the next one.
void HoldUntilNextFrame();
// What is heard next with SoundOutput::Loopback, at 44,100 frames a second: left and right interleaved.
std::vector<float> MixLoopback(int frames);

}  // namespace SoundListener
