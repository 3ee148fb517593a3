#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <span>
#include <string>

#include "platform/image.h"

struct png_struct_def;
struct png_info_def;

namespace platform {

// Decodes a PNG file a few rows at a time, so that a large picture never has to be in memory whole.
// Every failure is an error that names the file. Interlaced files are refused.
class PngReader {
 public:
  // Told as each wait for the file begins (true) and ends (false): the opening, then every read of it. A wait that
  // never ends is a file that is stuck, such as a named pipe that nobody writes; a slow one ends its waits.
  using Waits = std::function<void(bool waiting)>;

  explicit PngReader(const std::filesystem::path& file, Waits waits = {});
  ~PngReader();
  PngReader(const PngReader&) = delete;
  PngReader& operator=(const PngReader&) = delete;

  glm::ivec2 Size() const { return _size; }
  // Fills `rows` with the next whole rows, from the top down.
  void Read(std::span<Rgba> rows);

 private:
  static void OnRead(png_struct_def* png, unsigned char* data, std::size_t length);
  bool ReadHeader();
  bool ReadRow(Rgba* row);
  // Reads more of the file into the buffer. Returns why it cannot: at the file's end, or on an error.
  const char* Refill();
  void Wait(bool waiting) const;
  std::runtime_error Failure() const;

  std::filesystem::path _path;
  Waits _waits;
  int _file = -1;
  std::unique_ptr<unsigned char[]> _buffer;
  std::span<const unsigned char> _unread;
  png_struct_def* _png = nullptr;
  png_info_def* _info = nullptr;
  std::string _reason;
  glm::ivec2 _size{0};
};

}  // namespace platform
