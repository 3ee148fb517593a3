/*
 * Collects the settings of a request and turns it into a running sound. Until Start, the setters
 * write fields; while the sound plays, volume, loop and pitch go on to it through _playingSound,
 * and the other setters leave the request as it was. Launch searches the group for a sound to take
 * over before it asks for a stream, and AudioStream::Play then reads the fields.
 */
#include "framework/audio/audio_handler.h"

#include <cmath>

#include "engine/base/log.h"
#include "framework/audio/audio_controller.h"
#include "framework/audio/audio_stream.h"

namespace Mirel::Audio {

AudioHandler& AudioHandler::Group(int index) {
  if (MayChange("Group")) _streamGroupId = index;
  return *this;
}

AudioHandler& AudioHandler::AllowDuplicate(bool duplicates_allowed) {
  if (MayChange("AllowDuplicate")) _duplicatesAllowed = duplicates_allowed;
  return *this;
}

AudioHandler& AudioHandler::IgnorePause(bool ignore_pause) {
  if (MayChange("Ignore Pause")) _ignorePause = ignore_pause;
  return *this;
}

AudioHandler& AudioHandler::Intervals(std::vector<float> intervals) {
  if (MayChange("Intervals")) _intervals = std::move(intervals);
  return *this;
}

AudioHandler& AudioHandler::Volume(float volume) {
  if (isSoundStarted()) {
    _playingSound.Volume(volume);
  } else {
    _volume = volume < 0 ? 1 : volume;
  }
  return *this;
}

AudioHandler& AudioHandler::Loop(bool loop) {
  if (isSoundStarted()) {
    _playingSound.Loop(loop);
  } else {
    _loop = loop;
  }
  return *this;
}

AudioHandler& AudioHandler::Pitch(float pitch) {
  if (isSoundStarted()) {
    _playingSound.Pitch(pitch);
  } else {
    _pitch = pitch;
  }
  return *this;
}

PlayingSound AudioHandler::Start() {
  // The clips are tested first because Launch reads the front one.
  _playingSound = !_clips.empty() && AudioControllerBase::IsValidPlay() ? Launch() : PlayingSound::Empty();
  return _playingSound;
}

// Clips of 2 and 1 seconds with intervals of 0 and 0.5 at pitch 2 add 1 + 0.5 + 0.5 = 2 seconds
// and two frames. An interval after the last clip is not counted.
float AudioHandler::CalculateFullLength() const {
  float length = PlayingSound::kNoTimeLeft;
  for (std::size_t i = 0; i < _clips.size(); ++i) {
    if (i < _intervals.size()) length += _intervals[i];
    // The end of a clip is noticed a frame late.
    if (_clips[i]) length += _clips[i]->Length() / std::abs(_pitch) + Frame::Delta();
  }
  return length;
}

bool AudioHandler::MayChange(std::string_view label) const {
  if (isSoundStarted()) AudioControllerBase::LogMessage(fmt::format("Can't be changed {} after start", label), true);
  return !isSoundStarted();
}

PlayingSound AudioHandler::Launch() const {
  AudioStreamContainer& group = AudioControllerBase::GetGroup(_streamGroupId);
  if (!_duplicatesAllowed && _clips.front()) {
    const PlayingSound running = group.GetPlaying(_clips.front()->Name());
    if (!running.IsEmpty()) return TakeOver(running);
  }
  // Two starts in one frame are heard as one louder sound, so the second adds nothing but its settings.
  if (const PlayingSound twin = group.GetStartedThisFrame(*this); !twin.IsEmpty()) return TakeOver(twin);
  // Must come after both searches, because in a solo group it stops the very sound that they would
  // take over.
  group.OnPrepareNewSound();
  return group.GetEmpty().Play(*this);
}

PlayingSound AudioHandler::TakeOver(const PlayingSound& running) const {
  // The empty mixer group drops an output set on the sound earlier, as a fresh Play would.
  return running.Volume(_volume).Pitch(_pitch).MixerGroup({}).Loop(_loop);
}

}  // namespace Mirel::Audio
