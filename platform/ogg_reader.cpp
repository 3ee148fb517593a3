/*
 * Streams 16-bit samples out of an Ogg Vorbis file through vorbisfile, whose handle holds the read
 * position that Seek and Read both move.
 */
#include "platform/ogg_reader.h"

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <bit>
#include <stdexcept>

namespace platform {
namespace {

void Close(OggVorbis_File* file) {
  // Also closes the file that ov_fopen opened; the handle itself was made with new.
  ov_clear(file);
  delete file;
}

}  // namespace

OggReader::OggReader(const std::filesystem::path& file) : _file(new OggVorbis_File{}, Close) {
  if (ov_fopen(file.c_str(), _file.get()) != 0) throw std::runtime_error("Cannot read the sound " + file.string());
  const vorbis_info& info = *ov_info(_file.get(), -1);
  _channels = info.channels;
  _rate = static_cast<int>(info.rate);
  _frames = ov_pcm_total(_file.get(), -1);
  if (_channels > 2) throw std::runtime_error("The sound " + file.string() + " has more than two channels");
}

OggReader::~OggReader() = default;

std::int64_t OggReader::Position() const { return ov_pcm_tell(_file.get()); }

void OggReader::Seek(std::int64_t frame) { ov_pcm_seek(_file.get(), std::clamp<std::int64_t>(frame, 0, _frames)); }

std::size_t OggReader::Read(std::span<std::int16_t> samples) {
  constexpr int kBigEndian = std::endian::native == std::endian::big;
  std::size_t filled = 0;
  // Stops when less than a frame fits: with stereo and room for 5 samples, 4 are filled. One
  // ov_read may give less than was asked for, hence the loop.
  while (samples.size() - filled >= static_cast<std::size_t>(_channels)) {
    const auto rest = samples.subspan(filled);
    const long bytes = ov_read(_file.get(), reinterpret_cast<char*>(rest.data()), static_cast<int>(rest.size_bytes()),
                               kBigEndian, sizeof(std::int16_t), 1, nullptr);
    // A gap in the data is skipped and decoding goes on after it; other errors end the read as the
    // file's end does.
    if (bytes == OV_HOLE) continue;
    if (bytes <= 0) break;
    filled += bytes / sizeof(std::int16_t);
  }
  return filled;
}

}  // namespace platform
