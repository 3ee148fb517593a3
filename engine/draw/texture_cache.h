#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/draw/picture.h"
#include "platform/gpu.h"

// The pictures' textures. Each lives as long as something holds its picture.
class TextureCache {
 public:
  explicit TextureCache(platform::Gpu& gpu) : _gpu(gpu) {}

  using Deadline = platform::TextureReader::Deadline;

  // Frees the textures of pictures that are gone, and loads these ahead, so that play never waits for a file.
  // A small screen gets the small copies of the art; all are loaded anew when it is resized past that size.
  // What has not come by `until` comes in later calls, and until then Find gives nothing for it.
  void Refresh(const std::vector<PictureRef>& inUse, Deadline until = Deadline::max());
  // Whether Refresh would load any of these.
  bool Loads(const std::vector<PictureRef>& inUse) const;
  // Whether some files are still being read for a Refresh that ran out of time.
  bool Reading() const { return _reader != nullptr; }

  struct Shown {
    // Null for a picture without pixels, or one whose file could not be read (which is logged once).
    platform::Texture* texture = nullptr;
    // Changes whenever the texture or its pixels do, and is never used again.
    std::uint64_t identity = 0;
  };
  Shown Find(const PictureRef& picture);

  std::size_t Count() const { return _entries.size(); }

 private:
  struct Entry {
    std::weak_ptr<const Picture> picture;
    std::unique_ptr<platform::Texture> texture;
    unsigned version = 0;
    std::uint64_t identity = 0;
  };

  bool Holds(const PictureRef& picture) const;
  std::filesystem::path FileOf(const Picture& picture) const;
  // Starts to read the files of those that are missing, side by side. False if none is.
  bool StartReading(const std::vector<PictureRef>& pictures);
  void LoadFile(const PictureRef& picture);
  void Add(const PictureRef& picture, const platform::TextureRead& read);
  void Upload(const PictureRef& picture);

  platform::Gpu& _gpu;
  std::unordered_map<const Picture*, Entry> _entries;
  // Pictures whose files are being read, in the reader's order.
  std::vector<PictureRef> _coming;
  std::unique_ptr<platform::TextureReader> _reader;
  bool _small = false;
  std::uint64_t _lastIdentity = 0;
};
