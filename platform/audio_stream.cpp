/*
 * Keeps a source supplied from a fixed set of buffers that circulate between _free and the
 * source's queue. Each Feed takes back the played ones and, unless paused, refills them through
 * QueueNext and starts a source that is not playing. Once the file is used up, _ended stops the
 * refilling and the queue drains until Finished holds.
 */
#include "platform/audio_stream.h"

#include <AL/al.h>

#include <cmath>

namespace platform {
namespace {

// Together the buffers must outlast the longest frame, which is the one that loads a scene.
constexpr double kBufferSeconds = 0.2;

int SourceValue(ALuint source, ALenum name) {
  ALint value = 0;
  alGetSourcei(source, name, &value);
  return value;
}

}  // namespace

AudioStream::AudioStream(AudioDevice&, const std::filesystem::path& file, double startSeconds, bool loop)
    : _reader(file), _loop(loop) {
  if (startSeconds > 0) _reader.Seek(std::llround(startSeconds * _reader.Rate()));
  alGenSources(1, &_source);
  alGenBuffers(static_cast<ALsizei>(_buffers.size()), _buffers.data());
  _free.assign(_buffers.begin(), _buffers.end());
}

AudioStream::~AudioStream() {
  // The source goes first, as OpenAL refuses to delete buffers that are still queued on one.
  alDeleteSources(1, &_source);
  alDeleteBuffers(static_cast<ALsizei>(_buffers.size()), _buffers.data());
}

void AudioStream::SetVolume(float volume) { alSourcef(_source, AL_GAIN, volume); }

void AudioStream::SetPitch(float pitch) { alSourcef(_source, AL_PITCH, pitch); }

void AudioStream::Feed(bool paused) {
  // Read first: a source that runs dry during this call still holds played buffers, and must not repeat them.
  const int state = SourceValue(_source, AL_SOURCE_STATE);
  for (int played = SourceValue(_source, AL_BUFFERS_PROCESSED); played > 0; --played) {
    alSourceUnqueueBuffers(_source, 1, &_free.emplace_back());
  }
  if (paused) {
    if (state == AL_PLAYING) alSourcePause(_source);
    return;
  }
  while (!_ended && !_free.empty()) QueueNext();
  // Covers the first start, the end of a pause and a source that ran dry before new buffers came.
  if (state != AL_PLAYING && !Finished()) alSourcePlay(_source);
}

void AudioStream::QueueNext() {
  // At 44100 Hz in stereo this is 8820 frames, or 17640 samples; eight such buffers hold 1.6 s.
  std::vector<std::int16_t> samples(static_cast<std::size_t>(kBufferSeconds * _reader.Rate()) * _reader.Channels());
  std::size_t filled = _reader.Read(samples);
  while (_loop && filled < samples.size()) {
    _reader.Seek(0);
    const std::size_t more = _reader.Read(std::span(samples).subspan(filled));
    // A file that yields nothing even from its start would keep this loop going forever.
    if (more == 0) break;
    filled += more;
  }
  _ended = filled < samples.size();
  // When the file ends exactly with a full buffer, the end shows only on the next call, here; the
  // buffer stays in _free, as Finished needs.
  if (filled == 0) return;
  alBufferData(_free.back(), _reader.Channels() == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.data(),
               static_cast<ALsizei>(filled * sizeof(std::int16_t)), _reader.Rate());
  alSourceQueueBuffers(_source, 1, &_free.back());
  _free.pop_back();
}

}  // namespace platform
