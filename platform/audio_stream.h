#pragma once

#include <array>
#include <filesystem>
#include <vector>

#include "platform/ogg_reader.h"

namespace platform {

class AudioDevice;

// One sound file on its way to the device. Only the next second or so is ever decoded, however long the file is.
class AudioStream {
 public:
  // Nothing is heard before the first `Feed`. The device must outlive the stream.
  AudioStream(AudioDevice& device, const std::filesystem::path& file, double startSeconds, bool loop);
  ~AudioStream();
  AudioStream(const AudioStream&) = delete;
  AudioStream& operator=(const AudioStream&) = delete;

  void SetVolume(float volume);
  void SetPitch(float pitch);
  // Decodes ahead and plays, or holds still. Call it every frame.
  void Feed(bool paused);
  // Whether the last sample has been played.
  bool Finished() const { return _ended && _free.size() == _buffers.size(); }

 private:
  void QueueNext();

  OggReader _reader;
  bool _loop;
  bool _ended = false;
  unsigned _source = 0;
  std::array<unsigned, 8> _buffers{};
  std::vector<unsigned> _free;
};

}  // namespace platform
