#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>

struct OggVorbis_File;  // NOLINT(readability-identifier-naming): the library's own name

namespace platform {

// Decodes a sound file a little at a time. A frame is one sample for each channel.
class OggReader {
 public:
  // Throws unless the file is mono or stereo Ogg Vorbis.
  explicit OggReader(const std::filesystem::path& file);
  ~OggReader();

  int Channels() const { return _channels; }
  int Rate() const { return _rate; }
  std::int64_t Frames() const { return _frames; }

  std::int64_t Position() const;
  void Seek(std::int64_t frame);
  // Fills `samples` with whole frames, channels interleaved, and returns the number of samples: fewer at the end.
  std::size_t Read(std::span<std::int16_t> samples);

 private:
  std::unique_ptr<OggVorbis_File, void (*)(OggVorbis_File*)> _file;
  int _channels = 0;
  int _rate = 0;
  std::int64_t _frames = 0;
};

}  // namespace platform
