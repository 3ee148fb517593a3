#pragma once

#include <filesystem>
#include <memory>
#include <string>

// An Ogg file. Its length is known without decoding it.
class SoundClip {
 public:
  // Throws if the file is not Ogg Vorbis.
  explicit SoundClip(std::filesystem::path file);

  // The file's name without its ending.
  const std::string& Name() const { return _name; }
  float Length() const { return _length; }
  const std::filesystem::path& File() const { return _file; }

 private:
  std::filesystem::path _file;
  std::string _name;
  float _length = 0;
};

using SoundRef = std::shared_ptr<const SoundClip>;
