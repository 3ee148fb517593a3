#include "engine/draw/texture_cache.h"

#include <cstring>
#include <deque>
#include <future>

#include "engine/base/log.h"

namespace {

constexpr std::size_t kFilesDecodedAtOnce = 6;

platform::Image TopRowFirst(const Bitmap& bitmap) {
  static_assert(sizeof(Bitmap::Pixel) == sizeof(platform::Rgba));
  platform::Image image({bitmap.width, bitmap.height});
  for (int y = 0; y < bitmap.height; ++y) {
    void* row = &image.pixels[static_cast<std::size_t>(y) * bitmap.width];
    std::memcpy(row, &bitmap.At(0, bitmap.height - 1 - y), bitmap.width * sizeof(Bitmap::Pixel));
  }
  return image;
}

}  // namespace

void TextureCache::Refresh(const std::vector<PictureRef>& inUse) {
  std::erase_if(_entries, [](const auto& entry) { return entry.second.picture.expired(); });
  std::vector<PictureRef> missing;
  std::ranges::copy_if(inUse, std::back_inserter(missing), [this](const PictureRef& each) { return !Holds(each); });
  if (!missing.empty()) LoadFiles(missing);
}

const platform::Texture* TextureCache::Find(const PictureRef& picture) {
  if (!Holds(picture)) {
    if (picture->File().empty()) {
      Upload(picture);
    } else {
      LoadFiles({picture});
    }
  }
  return _entries.at(picture.get()).texture.get();
}

bool TextureCache::Holds(const PictureRef& picture) const {
  // A new picture can have the address of one that is gone.
  const auto found = _entries.find(picture.get());
  return found != _entries.end() && !found->second.picture.expired() && found->second.version == picture->Version();
}

void TextureCache::LoadFiles(const std::vector<PictureRef>& pictures) {
  std::deque<std::future<platform::Image>> decoding;
  auto next = pictures.begin();
  for (const PictureRef& picture : pictures) {
    for (; next != pictures.end() && decoding.size() < kFilesDecodedAtOnce; ++next) {
      decoding.push_back(std::async(std::launch::async, platform::LoadPng, (*next)->File()));
    }
    Entry& entry = _entries[picture.get()] = {picture, nullptr, picture->Version()};
    try {
      entry.texture = std::make_unique<platform::Texture>(_gpu, decoding.front().get());
    } catch (const std::exception& error) {
      Log::Error("The picture {} cannot be shown. {}", picture->Name(), error.what());
    }
    decoding.pop_front();
  }
}

void TextureCache::Upload(const PictureRef& picture) {
  Entry& entry = _entries[picture.get()];
  if (entry.picture.expired()) entry.texture.reset();
  entry.picture = picture;
  entry.version = picture->Version();

  const Bitmap& bitmap = picture->Pixels();
  if (bitmap.pixels.empty()) {
    entry.texture.reset();
  } else if (entry.texture && entry.texture->Size() == glm::ivec2(bitmap.width, bitmap.height)) {
    entry.texture->Replace(TopRowFirst(bitmap));
  } else {
    entry.texture = std::make_unique<platform::Texture>(_gpu, TopRowFirst(bitmap), platform::Texture::Use::Changing);
  }
}
