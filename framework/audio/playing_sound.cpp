/*
 * A handle to one sound on a stream that may go on to play others. It notes the stream's play
 * number when it is made, and turns empty when the sound ends or the number moves on. The setters
 * ask CanAccess first, do nothing on an empty handle, and return the handle for chaining.
 */
#include "framework/audio/playing_sound.h"

#include "framework/audio/audio_controller.h"
#include "framework/audio/audio_stream.h"

namespace Mirel::Audio {
namespace {

// By value, so that the routine may outlive the handle that it was asked of.
Routine WaitFor(PlayingSound sound) {
  while (!sound.IsEmpty() || !AudioControllerBase::IsValidPlay()) co_await Wait::NextFrame();
}

}  // namespace

PlayingSound::PlayingSound(AudioStream& stream) {
  if (!stream.IsPlaying()) return;
  _stream = stream;
  _playNumber = stream.PlayNumber();
}

bool PlayingSound::IsEmpty() const { return !_stream || _stream->PlayNumber() != _playNumber || !_stream->IsPlaying(); }

float PlayingSound::TimeLeft() const { return IsEmpty() ? kNoTimeLeft : _stream->GetTimeLeft(); }

// It also waits while new sounds are refused, so that one started right after it is not turned
// away.
Routine PlayingSound::WaitForEnd() const { return WaitFor(*this); }

PlayingSound PlayingSound::Volume(float volume) const {
  if (CanAccess()) _stream->SetVolume(volume < 0 ? 1 : volume);
  return *this;
}

PlayingSound PlayingSound::Pitch(float pitch) const {
  if (CanAccess()) _stream->SetPitch(pitch);
  return *this;
}

PlayingSound PlayingSound::MixerGroup(Handle<MixerOutput> mixer_group) const {
  if (CanAccess()) _stream->SetOutputMixerGroup(mixer_group);
  return *this;
}

PlayingSound PlayingSound::Loops(int repetitions) const {
  if (CanAccess()) _stream->SetLoops(repetitions);
  return *this;
}

PlayingSound PlayingSound::FadeVolume(float target, float duration, Callback<> callback) const {
  if (CanAccess()) _stream->SetSmoothVolume(duration, target, std::move(callback));
  return *this;
}

PlayingSound PlayingSound::Stop() const {
  if (!IsEmpty()) _stream->Stop();
  return *this;
}

bool PlayingSound::operator==(const PlayingSound& other) const {
  // Two empty handles are equal, whatever they once held. Two live ones on one stream must have
  // the same play number, so it is not compared.
  return IsEmpty() == other.IsEmpty() && (IsEmpty() || _stream == other._stream);
}

bool PlayingSound::CanAccess() const {
  if (!IsEmpty()) return true;
  // AudioStream counts its sounds from 1, so 0 is a handle that never had one, and it gets no
  // line.
  if (_playNumber != 0) AudioControllerBase::LogMessage("Can not access the stream because it is already completed!");
  return false;
}

}  // namespace Mirel::Audio
