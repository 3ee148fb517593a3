/*
 * Runs a sound's position on frame time and keeps an audio stream in step with it. Play sets the
 * state and registers with the Mixer, which then calls Feed and Advance on each update. Feed opens
 * a stream at the current position when a playing source has none, so methods that jump only drop
 * the old one. Stop and a natural end both go through Rewind, which raises SoundEnded.
 */
#include "engine/audio/sound_source.h"

#include <cmath>

#include "engine/audio/mixer.h"
#include "engine/content/fields.h"
#include "engine/runtime.h"
#include "platform/audio_stream.h"

namespace {

constexpr float kHighestPitch = 10;
constexpr float kFullScale = 32768;

// Unlike std::clamp, it turns NaN into 0.
float UpTo(float limit, float value) { return value > 0 ? std::min(value, limit) : 0; }

}  // namespace

SoundSource::SoundSource() = default;

SoundSource::~SoundSource() = default;

void SoundSource::SetClip(SoundRef clip) {
  // Stopping first lets listeners to SoundEnded still see the old clip.
  Stop();
  _meter.reset();
  _clip = std::move(clip);
}

void SoundSource::Play() {
  if (!_clip || !IsEnabled() || !Self().IsActive()) return;
  // Playing again ends what played.
  if (_state != State::Stopped) SoundListener::SoundEnded().Raise(*this);
  _state = State::Playing;
  // The start time lasts until Rewind clears it, so playing again without a stop begins at the
  // same place.
  _time = _startTime;
  _stream.reset();
  Runtime::State<Mixer>().Add(*this);
  SoundListener::SoundStarted().Raise(*this);
}

void SoundSource::Stop() {
  Rewind();
  _stream.reset();
}

void SoundSource::Pause() {
  if (_state == State::Playing) _state = State::Paused;
}

void SoundSource::Resume() {
  if (_state == State::Paused) _state = State::Playing;
}

void SoundSource::SetTime(float seconds) {
  // Without a clip the limit is 0, and so is the position.
  _startTime = UpTo(_clip ? _clip->Length() : 0, seconds);
  _time = _startTime;
  _stream.reset();
}

void SoundSource::SetVolume(float volume) { _volume = UpTo(1, volume); }

void SoundSource::SetPitch(float pitch) { _pitch = UpTo(kHighestPitch, pitch); }

void SoundSource::SetLoops(bool loops) {
  // A stream takes the loop flag when it is opened, so a change needs a new one.
  if (loops != _loops) _stream.reset();
  _loops = loops;
}

void SoundSource::ReadLatestOutput(std::span<float> samples) {
  std::ranges::fill(samples, 0.f);
  if (!IsPlaying() || StandsStill()) return;
  if (!_meter) _meter = std::make_unique<platform::OggReader>(_clip->File());

  // At 0.25 seconds and 44,100 frames a second this is 11,025. Of 16,384 samples the last 11,025
  // are then filled and the first 5,359 stay silent.
  const auto now = static_cast<std::size_t>(_time * _meter->Rate());
  const std::span<float> played = samples.last(std::min(samples.size(), now));
  std::vector<std::int16_t> decoded(played.size() * _meter->Channels());
  _meter->Seek(static_cast<std::int64_t>(now - played.size()));
  _meter->Read(decoded);
  for (std::size_t i = 0; i < played.size(); ++i) {
    // Stepping by the channel count picks the first channel of each frame.
    played[i] = decoded[i * _meter->Channels()] / kFullScale * HeardVolume();
  }
}

void SoundSource::ListFields(Fields& fields) {
  fields.Optional("clip", _clip);
  fields.Optional("volume", _volume);
  fields.Optional("pitch", _pitch);
  fields.Optional("loop", _loops);
  fields.Optional("autoplay", _autoplay);
  fields.Check(_volume >= 0 && _volume <= 1, "the volume must be from 0 to 1");
  fields.Check(_pitch >= 0 && _pitch <= kHighestPitch, "the pitch must be from 0 to 10");
}

void SoundSource::OnSwitchedOn() {
  if (_autoplay) Play();
}

bool SoundSource::StandsStill() const {
  return _state == State::Paused || _pitch == 0 || (SoundListener::IsPaused() && !_ignoresListenerPause);
}

void SoundSource::Feed(platform::AudioDevice& device) {
  if (!_stream && IsPlaying()) {
    try {
      _stream = std::make_unique<platform::AudioStream>(device, _clip->File(), _time, _loops);
    } catch (const std::exception& error) {
      Log::Error("{}: {}", Describe(), error.what());
      // Stopping keeps a file that fails to open from being tried and logged again every frame.
      Stop();
    }
  }
  if (!_stream) return;
  _stream->SetVolume(HeardVolume() * SoundListener::Volume());
  // A pitch of 0 is not passed on; StandsStill holds the stream instead.
  if (_pitch > 0) _stream->SetPitch(_pitch);
  _stream->Feed(StandsStill());
  if (_state == State::Stopped && _stream->Finished()) _stream.reset();
}

void SoundSource::Advance(float seconds) {
  if (!IsPlaying() || StandsStill()) return;
  _time += seconds * _pitch;
  const float length = _clip->Length();
  if (_time < length) return;
  if (_loops && length > 0) {
    // Keeps the overshoot: 2.5 seconds into a 2 second clip becomes 0.5. The stream loops by
    // itself and is not reopened.
    _time = std::fmod(_time, length);
  } else {
    // The device is a little behind the frames, so the stream stays until it has played its last samples.
    Rewind();
  }
}

void SoundSource::Rewind() {
  const bool ended = _state != State::Stopped;
  _state = State::Stopped;
  _time = 0;
  _startTime = 0;
  // Raised last, when the state is already reset, so a listener may call Play on this source
  // again.
  if (ended) SoundListener::SoundEnded().Raise(*this);
}
