/*
 * Decodes a PNG row by row, pulling the file through one fixed buffer. The constructor opens it
 * and reads the header; each Read then has libpng ask OnRead for bytes, which Refill fetches when
 * the buffer is empty. An error inside libpng is stored in the reason and jumps back to ReadHeader
 * or ReadRow, which return false so that their callers can throw.
 */
#include "platform/png_reader.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <png.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>

namespace platform {
namespace {

constexpr int kLongestSide = 16384;

// One system read brings this much; the library asks for a few bytes at a time.
constexpr std::size_t kBufferBytes = std::size_t{64} << 10;

// The library reports an error by a jump, back into ReadHeader or ReadRow; neither has anything to destroy.
[[noreturn]] void OnError(png_structp png, const char* reason) {
  *static_cast<std::string*>(png_get_error_ptr(png)) = reason;
  png_longjmp(png, 1);
}

void OnWarning(png_structp, const char*) {}

}  // namespace

PngReader::PngReader(const std::filesystem::path& file, Waits waits)
    : _path(file), _waits(std::move(waits)), _buffer(std::make_unique_for_overwrite<unsigned char[]>(kBufferBytes)) {
  Wait(true);
  _file = open(file.c_str(), O_RDONLY | O_CLOEXEC);
  // Saved at once, as the callback in Wait may change errno.
  const int error = errno;
  Wait(false);
  if (_file < 0) throw std::system_error(error, std::generic_category(), "Cannot read " + file.string());
  _png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &_reason, OnError, OnWarning);
  _info = png_create_info_struct(_png);
  if (!_info || !ReadHeader()) {
    // The destructor does not run when the constructor throws, so both are released here as well.
    png_destroy_read_struct(&_png, &_info, nullptr);
    close(_file);
    throw Failure();
  }
}

PngReader::~PngReader() {
  png_destroy_read_struct(&_png, &_info, nullptr);
  close(_file);
}

void PngReader::Read(std::span<Rgba> rows) {
  // A remainder shorter than a row is left untouched: with a width of 100, a span of 250 pixels
  // gets two rows.
  for (std::size_t start = 0; start + _size.x <= rows.size(); start += _size.x) {
    if (!ReadRow(&rows[start])) throw Failure();
  }
}

void PngReader::OnRead(png_structp png, png_bytep data, std::size_t length) {
  auto& self = *static_cast<PngReader*>(png_get_io_ptr(png));
  while (length > 0) {
    if (self._unread.empty()) {
      // png_error does not return; it ends in the jump of OnError.
      if (const char* failure = self.Refill()) png_error(png, failure);
    }
    const std::size_t part = std::min(length, self._unread.size());
    std::memcpy(data, self._unread.data(), part);
    self._unread = self._unread.subspan(part);
    data += part;
    length -= part;
  }
}

bool PngReader::ReadHeader() {
  // Returns a second time, with 1, when OnError jumps. Each function that calls the library sets
  // its own, as a jump into a function that has returned is undefined.
  if (setjmp(png_jmpbuf(_png))) return false;
  png_set_read_fn(_png, this, OnRead);
  png_set_user_limits(_png, kLongestSide, kLongestSide);
  // The file's own checksums cover the same bytes, and far fewer of them.
  png_set_option(_png, PNG_IGNORE_ADLER32, PNG_OPTION_ON);
  png_read_info(_png, _info);
  // Interlaced rows arrive in several passes, so one pass from the top down would not give
  // finished rows.
  if (png_get_interlace_type(_png, _info) != PNG_INTERLACE_NONE) png_error(_png, "it is interlaced");
  // Palette, grey, 16-bit and opaque pictures all become four bytes a pixel, which is what lets
  // ReadRow write straight into Rgba.
  png_set_expand(_png);
  png_set_strip_16(_png);
  png_set_gray_to_rgb(_png);
  png_set_add_alpha(_png, 255, PNG_FILLER_AFTER);
  png_read_update_info(_png, _info);
  _size = {png_get_image_width(_png, _info), png_get_image_height(_png, _info)};
  return true;
}

bool PngReader::ReadRow(Rgba* row) {
  if (setjmp(png_jmpbuf(_png))) return false;
  png_read_row(_png, reinterpret_cast<png_bytep>(row), nullptr);
  return true;
}

const char* PngReader::Refill() {
  ssize_t got = 0;
  int error = 0;
  // A read interrupted by a signal is tried again, and reported as a new wait.
  do {
    Wait(true);
    got = read(_file, _buffer.get(), kBufferBytes);
    error = errno;
    Wait(false);
  } while (got < 0 && error == EINTR);
  if (got == 0) return "it ends too soon";
  if (got < 0) return std::strerror(error);
  _unread = std::span(_buffer.get(), static_cast<std::size_t>(got));
  return nullptr;
}

void PngReader::Wait(bool waiting) const {
  if (_waits) _waits(waiting);
}

std::runtime_error PngReader::Failure() const {
  return std::runtime_error(fmt::format("Cannot read {}: {}", _path.string(), _reason));
}

}  // namespace platform
