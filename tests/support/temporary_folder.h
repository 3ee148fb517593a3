/*
 * Creates a uniquely named folder and deletes it, contents included, with its sole owner.
 */
#pragma once

#include <stdlib.h>

#include <filesystem>
#include <stdexcept>
#include <string>

// An empty folder that is removed with this object.
class TemporaryFolder {
 public:
  TemporaryFolder() : TemporaryFolder(std::filesystem::temp_directory_path()) {}
  explicit TemporaryFolder(const std::filesystem::path& parent) {
    std::string pattern = parent / "foodstands-XXXXXX";
    // mkdtemp replaces the X's in place, so pattern holds the real name only afterwards.
    if (!mkdtemp(pattern.data())) throw std::runtime_error("Cannot make a temporary folder");
    _path = pattern;
  }
  ~TemporaryFolder() {
    // With an error code, a failed removal does not throw out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(_path, ignored);
  }
  TemporaryFolder(const TemporaryFolder&) = delete;
  TemporaryFolder& operator=(const TemporaryFolder&) = delete;

  const std::filesystem::path& Path() const { return _path; }

 private:
  std::filesystem::path _path;
};
