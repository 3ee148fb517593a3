/*
 * Keeps the sources that have something to play and, on each update, feeds their streams to the
 * device and then moves their positions on. A source enters through Add when it starts and leaves
 * at a later update, once it is stopped and its stream is gone. Without a device the positions
 * still advance, so sounds end on time. The functions of SoundListener forward to the Mixer that
 * the Runtime holds as state.
 */
#include "engine/audio/mixer.h"

#include "engine/runtime.h"
#include "engine/time/frame.h"
#include "platform/audio_stream.h"

Mixer::Mixer() {
  const SoundOutput output = Runtime::Options().sound;
  if (output == SoundOutput::None) return;
  _device =
      output == SoundOutput::Device ? platform::AudioDevice::OpenSpeakers() : platform::AudioDevice::OpenLoopback();
  if (!_device) Log::Warning("There is no sound device; the game will be silent");
}

void Mixer::Add(SoundSource& source) {
  // A second entry would make the source advance twice in a frame.
  if (std::ranges::find(_sources, Handle(source)) == _sources.end()) _sources.emplace_back(source);
}

void Mixer::Update() {
  std::erase_if(_sources, [](const Handle<SoundSource>& source) {
    // A stopped source that still has a stream stays, since Feed has yet to play out its last
    // samples.
    return !source || (source->_state == SoundSource::State::Stopped && !source->_stream);
  });
  // A copy, since whoever hears of a sound's end may start another.
  for (const Handle<SoundSource>& source : std::vector(_sources)) {
    // Tested again because a listener called earlier in this loop may have destroyed the source.
    if (!source) continue;
    if (_device) source->Feed(*_device);
    source->Advance(Frame::Delta(Clock::Real));
  }
}

void Mixer::Hold() {
  for (const Handle<SoundSource>& source : _sources) {
    // Feeds without advancing, so no position moves during the hold.
    if (source && source->_stream) source->_stream->Feed(true);
  }
}

std::vector<Handle<SoundSource>> Mixer::Playing() const {
  std::vector<Handle<SoundSource>> playing;
  std::ranges::copy_if(_sources, std::back_inserter(playing),
                       [](const Handle<SoundSource>& source) { return source && source->IsPlaying(); });
  return playing;
}

std::vector<float> Mixer::MixLoopback(int frames) {
  if (!_device || Runtime::Options().sound != SoundOutput::Loopback) throw std::logic_error("There is no loopback");
  return _device->Mix(frames);
}

namespace SoundListener {

float Volume() { return Runtime::State<Mixer>().volume; }
// NaN fails the comparison and becomes 0; 1.5 becomes 1.
void SetVolume(float volume) { Runtime::State<Mixer>().volume = volume > 0 ? std::min(volume, 1.f) : 0; }
bool IsPaused() { return Runtime::State<Mixer>().paused; }
void SetPaused(bool paused) { Runtime::State<Mixer>().paused = paused; }
Event<const SoundSource&>& SoundStarted() { return Runtime::State<Mixer>().soundStarted; }
Event<const SoundSource&>& SoundEnded() { return Runtime::State<Mixer>().soundEnded; }
std::vector<Handle<SoundSource>> Playing() { return Runtime::State<Mixer>().Playing(); }
void Update() { Runtime::State<Mixer>().Update(); }
void HoldUntilNextFrame() { Runtime::State<Mixer>().Hold(); }
std::vector<float> MixLoopback(int frames) { return Runtime::State<Mixer>().MixLoopback(frames); }

}  // namespace SoundListener
