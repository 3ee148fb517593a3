#include "platform/png_reader.h"

#include <fmt/format.h>
#include <png.h>

#include <cerrno>
#include <system_error>

namespace platform {
namespace {

constexpr int kLongestSide = 16384;

// The library reports an error by a jump, back into ReadHeader or ReadRow; neither has anything to destroy.
[[noreturn]] void OnError(png_structp png, const char* reason) {
  *static_cast<std::string*>(png_get_error_ptr(png)) = reason;
  png_longjmp(png, 1);
}

void OnWarning(png_structp, const char*) {}

}  // namespace

PngReader::PngReader(const std::filesystem::path& file)
    : _path(file), _file(std::fopen(file.c_str(), "rbe"), std::fclose) {
  if (!_file) throw std::system_error(errno, std::generic_category(), "Cannot read " + file.string());
  _png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &_reason, OnError, OnWarning);
  _info = png_create_info_struct(_png);
  if (!_info || !ReadHeader()) {
    png_destroy_read_struct(&_png, &_info, nullptr);
    throw Failure();
  }
}

PngReader::~PngReader() { png_destroy_read_struct(&_png, &_info, nullptr); }

void PngReader::Read(std::span<Rgba> rows) {
  for (std::size_t start = 0; start + _size.x <= rows.size(); start += _size.x) {
    if (!ReadRow(&rows[start])) throw Failure();
  }
}

bool PngReader::ReadHeader() {
  if (setjmp(png_jmpbuf(_png))) return false;
  png_init_io(_png, _file.get());
  png_set_user_limits(_png, kLongestSide, kLongestSide);
  // The file's own checksums cover the same bytes, and far fewer of them.
  png_set_option(_png, PNG_IGNORE_ADLER32, PNG_OPTION_ON);
  png_read_info(_png, _info);
  if (png_get_interlace_type(_png, _info) != PNG_INTERLACE_NONE) png_error(_png, "it is interlaced");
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

std::runtime_error PngReader::Failure() const {
  return std::runtime_error(fmt::format("Cannot read {}: {}", _path.string(), _reason));
}

}  // namespace platform
