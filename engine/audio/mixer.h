#pragma once

#include <memory>
#include <vector>

#include "engine/audio/sound_source.h"
#include "platform/audio_device.h"

// The state behind SoundListener: the device, if there is one, and the sources that have something to play.
class Mixer {
 public:
  Mixer();

  void Add(SoundSource& source);
  void Update();
  void Hold();
  std::vector<float> MixLoopback(int frames);
  std::vector<Handle<SoundSource>> Playing() const;

  float volume = 1;
  bool paused = false;
  Event<const SoundSource&> soundStarted;
  Event<const SoundSource&> soundEnded;

 private:
  std::unique_ptr<platform::AudioDevice> _device;
  std::vector<Handle<SoundSource>> _sources;
};
