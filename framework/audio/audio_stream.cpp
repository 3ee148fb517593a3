/*
 * Plays one request after another on a single sound source. Play ends the former sound, copies the
 * request's settings and runs PlaySingle or PlaySequence, which wait in PlayToEnd until the source
 * is done and then finish through CompleteStream and Stop. A fade runs beside them as a routine of
 * its own. The stream keeps its own volume and pitch, and FollowGroup combines them with the
 * group's gain, mute and time scale before they reach the source.
 */
#include "framework/audio/audio_stream.h"

#include <cmath>

#include "engine/audio/sound_source.h"
#include "engine/base/log.h"
#include "engine/base/text.h"
#include "engine/scene/object.h"
#include "engine/time/frame.h"
#include "framework/audio/audio_controller.h"
#include "framework/audio/audio_handler.h"
#include "framework/core/base/utils.h"
#include "framework/core/settings/mirel_settings.h"

namespace Mirel::Audio {
namespace {

std::string NameOf(const SoundRef& clip) { return clip ? clip->Name() : ""; }

bool SameNames(const std::vector<SoundRef>& some, const std::vector<SoundRef>& others) {
  return std::ranges::equal(some, others, [](const SoundRef& one, const SoundRef& other) {
    return Text::Lower(NameOf(one)) == Text::Lower(NameOf(other));
  });
}

std::string ListNames(const std::vector<SoundRef>& clips) {
  std::vector<std::string> names;
  std::ranges::transform(clips, std::back_inserter(names), NameOf);
  return Utils::ConvertToString(names);
}

}  // namespace

AudioStream::AudioStream(AudioStreamContainer& container, SoundSource& src) : _container(container), _src(src) {
  _container.BindStream(*this);
}

PlayingSound AudioStream::Play(const AudioHandler& handler) {
  if (!_src) {
    AudioControllerBase::LogMessage("Play is called on null AudioSource", true);
    return PlayingSound::Empty();
  }
  Stop();
  // Stop takes a stream on a caller's own source out of the group, so it has to join again. A
  // pooled one is still there and is not added twice.
  _container.BindStream(*this);
  _playing = true;
  ++_playNumber;
  _startFrame = Frame::Number();
  _volumeSelf = handler._volume;
  _pitchSelf = handler._pitch;
  _output = nullptr;
  // Set before FollowGroup, which leaves the time scale out for a sound that ignores the pause.
  _src->SetIgnoresListenerPause(handler._ignorePause);
  FollowGroup();

  // The sequence must exist before SetLoops, which would otherwise set the source itself to loop.
  if (handler.IsSequence()) {
    _sequence = AudioSequenceStream{handler._clips, handler._intervals, handler.CalculateFullLength()};
    AudioControllerBase::LogMessage("Playing sequence " + ListNames(handler._clips));
  }
  SetLoops(handler._loop ? -1 : 0);
  Run(_sequence ? PlaySequence() : PlaySingle(handler._clips.front()));
  if (!_sequence) LogClip("Play");
  return PlayingSound(*this);
}

void AudioStream::Stop() {
  if (!_playing) return;
  _playing = false;
  StopRoutines();
  _sequence.reset();
  if (!_container.IsPooled(*this)) _container.UnbindStream(*this);
  if (!_src) return AudioControllerBase::LogMessage("Stop is called on null AudioSource");
  LogClip("Stopped");
  _src->SetClip(nullptr);
}

void AudioStream::Stop(float fade_duration) {
  // A fade on an idle stream would go on to silence the next sound that it plays.
  if (!IsPlaying()) return Stop();
  // With 0.5 seconds left, a fade of 2 seconds is cut to 0.5; otherwise the clip would end before
  // the fade does.
  if (!_src->Loops()) fade_duration = std::min(fade_duration, GetTimeLeft());
  SetSmoothVolume(fade_duration, 0, {*this, [this] { Stop(); }});
}

bool AudioStream::IsAttachedTo(const Object& object) const { return _src && &_src->Self() == &object; }

// The source is asked too, so that whoever has waited for exactly a clip's length finds it over.
bool AudioStream::IsPlaying() const { return _playing && _src && (_sequence || _src->IsPlaying()); }

bool AudioStream::IsPlayingClip(std::string_view clip_name, bool searchInWholeSequence) const {
  if (!IsPlaying()) return false;
  const auto matches = [name = Text::Lower(clip_name)](const SoundRef& clip) {
    return clip && Text::Lower(clip->Name()) == name;
  };
  return searchInWholeSequence && _sequence ? std::ranges::any_of(_sequence->clips, matches) : matches(_src->Clip());
}

// Two requests whose pauses are 0.5 and 0.6 seconds are different sounds, while a difference in
// volume, pitch or loop does not count.
bool AudioStream::IsStartOf(const AudioHandler& handler) const {
  if (!IsPlaying() || _startFrame != Frame::Number() || handler.IsSequence() != _sequence.has_value()) return false;
  if (!_sequence) return SameNames(handler._clips, {_src->Clip()});
  return SameNames(handler._clips, _sequence->clips) && handler._intervals == _sequence->intervals;
}

std::string AudioStream::GetClipName() const { return _src ? NameOf(_src->Clip()) : ""; }

float AudioStream::GetTimeLeft() const {
  if (!IsPlaying()) return PlayingSound::kNoTimeLeft;
  // A single clip of 10 seconds that is at 4 and plays at pitch 2 has (10 - 4) / 2 = 3 seconds
  // left.
  return _sequence ? _sequence->length : (_src->Clip()->Length() - _src->Time()) / _pitchSelf;
}

void AudioStream::SetVolume(float volume) {
  _volumeSelf = volume;
  FollowGroup();
}

void AudioStream::SetPitch(float pitch) {
  _pitchSelf = pitch;
  FollowGroup();
}

void AudioStream::SetLoops(int repetitions) {
  // The source loops just for a single clip. In a sequence that would hold PlayToEnd at the first
  // clip, so PlaySequence goes by repeats instead.
  _src->SetLoops(!_sequence && repetitions < 0);
  if (_sequence) {
    _sequence->repeats = repetitions;
  } else if (repetitions > 1) {
    LogClip(
        "Set repetitions not supported for started single play. Try set number of repetitions before Start playback.",
        true);
  }
}

void AudioStream::SetOutputMixerGroup(Handle<MixerOutput> mixer_group) {
  _output = mixer_group;
  FollowGroup();
}

void AudioStream::SetSmoothVolume(float duration, float target, Callback<> callback) {
  _fade.Stop();
  // Without a duration the volume is set and the callback runs before this returns, which also
  // keeps FadeVolume from dividing by zero.
  if (duration > 0) {
    _fade = Run(FadeVolume(duration, target > 0 ? std::min(target, 1.f) : 0, std::move(callback)));
  } else {
    SetVolume(target);
    callback();
  }
}

void AudioStream::FollowGroup() {
  if (!_src) return;
  const bool scaled = _container.HandleTimeScale() && !_src->IgnoresListenerPause();
  _src->SetPitch(_pitchSelf * (scaled ? Frame::TimeScale() : 1));
  _src->SetVolume(_container.Gain() * _volumeSelf * (_output ? _output->volume : 1));
  _src->SetMuted(_container.IsMuted());
}

Routine AudioStream::PlaySingle(SoundRef clip) {
  Routine playing = PlayToEnd(clip);
  co_await playing;
  CompleteStream();
}

Routine AudioStream::PlaySequence() {
  while (true) {
    // Runs one index past the last clip, for a closing interval: two clips with intervals 0, 0.5
    // and 1 play, wait 0.5, play and wait 1.
    for (std::size_t i = 0; i <= _sequence->clips.size(); ++i) {
      if (i < _sequence->intervals.size()) co_await Wait::Seconds(_sequence->intervals[i], TimingClock());
      if (i == _sequence->clips.size()) break;
      Routine playing = PlayToEnd(_sequence->clips[i]);
      co_await playing;
    }
    if (_sequence->repeats == 0 || _sequence->repeats == 1) break;
    // From 3 the count goes to 2 and 1, and the third pass is the last.
    if (_sequence->repeats > 0) --_sequence->repeats;
    // Gives way after a pass, or an endless sequence with nothing to wait for would hang the
    // frame.
    co_await Wait::NextFrame();
  }
  CompleteStream();
}

Routine AudioStream::PlayToEnd(SoundRef clip) {
  if (!_src) co_return;
  _src->SetClip(clip);
  _src->Play();
  while (_src && _src->IsPlaying()) {
    co_await Wait::NextFrame();
    // Picks up, frame by frame, a time scale or an output volume that has changed since.
    FollowGroup();
  }
}

Routine AudioStream::FadeVolume(float duration, float target, Callback<> callback) {
  const float rate = std::abs(_volumeSelf - target) / duration;
  while (_volumeSelf != target) {
    const float step = rate * Frame::Delta(TimingClock());
    // Clamping the target to one step around the current volume moves towards it from either side
    // and lands on it exactly, which the loop's test needs. From 1 to 0.2 in 2 seconds the rate is
    // 0.4, so a frame of 0.1 seconds moves 0.04.
    SetVolume(std::clamp(target, _volumeSelf - step, _volumeSelf + step));
    co_await Wait::NextFrame();
  }
  callback();
}

void AudioStream::CompleteStream() {
  LogClip("Completed");
  Stop();
}

Clock AudioStream::TimingClock() const { return _src && _src->IgnoresListenerPause() ? Clock::Real : Clock::Game; }

void AudioStream::LogClip(std::string_view msg, bool error) const {
  if (!error && !MirelSettings::settings().audio_controller_debug) return;
  const std::string source = _src ? _src->Self().Name() : "source is missing";
  Log::Write(error ? Log::Level::Error : Log::Level::Info,
             fmt::format("Audio: {} [{}] {}", source, GetClipName(), msg));
}

}  // namespace Mirel::Audio
