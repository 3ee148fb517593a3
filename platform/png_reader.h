#pragma once

#include <cstdio>
#include <filesystem>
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
  explicit PngReader(const std::filesystem::path& file);
  ~PngReader();
  PngReader(const PngReader&) = delete;
  PngReader& operator=(const PngReader&) = delete;

  glm::ivec2 Size() const { return _size; }
  // Fills `rows` with the next whole rows, from the top down.
  void Read(std::span<Rgba> rows);

 private:
  bool ReadHeader();
  bool ReadRow(Rgba* row);
  std::runtime_error Failure() const;

  std::filesystem::path _path;
  std::unique_ptr<std::FILE, int (*)(std::FILE*)> _file;
  png_struct_def* _png = nullptr;
  png_info_def* _info = nullptr;
  std::string _reason;
  glm::ivec2 _size{0};
};

}  // namespace platform
