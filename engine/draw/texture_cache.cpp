/*
 * Keeps a texture for each picture, keyed by the picture's address, and makes it from the
 * picture's file or, without one, from its bitmap. Refresh drops stale entries, then reads the
 * missing files in a batch that may span several calls; Find fills a gap on the spot unless such a
 * batch is under way. Every load or upload takes the next identity from one counter.
 */
#include "engine/draw/texture_cache.h"

#include <cstring>
#include <utility>

#include "engine/base/log.h"
#include "engine/draw/display.h"

namespace {

// The art is fine enough for 1920x1080, and the build draws most of it again at three quarters of that size.
constexpr Vec2 kLargestSmallScreen{1440, 810};

// Decoded pictures that wait for the GPU, which would otherwise raise the peak of a scene change.
constexpr std::size_t kWaitingBytes = std::size_t{8} << 20;

// Both sides must fit: 1280x800 is small, 1440x900 is not.
bool ScreenIsSmall() { return glm::all(glm::lessThanEqual(Display::Size(), kLargestSmallScreen)); }

// For `hero.png` this looks for `hero.small.png` beside it, and falls back to the full file.
std::filesystem::path SmallFileOf(const Picture& picture) {
  const std::filesystem::path small = std::filesystem::path(picture.File()).replace_extension(".small.png");
  return std::filesystem::exists(small) ? small : picture.File();
}

platform::Image TopRowFirst(const Bitmap& bitmap) {
  static_assert(sizeof(Bitmap::Pixel) == sizeof(platform::Rgba));
  platform::Image image({bitmap.width, bitmap.height});
  for (int y = 0; y < bitmap.height; ++y) {
    void* row = &image.pixels[static_cast<std::size_t>(y) * bitmap.width];
    // Turns the rows over: with a height of 3, row 0 of the image comes from row 2 of the bitmap.
    std::memcpy(row, &bitmap.At(0, bitmap.height - 1 - y), bitmap.width * sizeof(Bitmap::Pixel));
  }
  return image;
}

}  // namespace

void TextureCache::Refresh(const std::vector<PictureRef>& inUse, Deadline until) {
  // Counted before both removals below, so that textures dropped by a resize also count as freed.
  const std::size_t before = _entries.size();
  // A batch under way goes too, as its files were chosen for the other size.
  if (std::exchange(_small, ScreenIsSmall()) != ScreenIsSmall()) {
    _reader.reset();
    _coming.clear();
    _entries.clear();
  }
  std::erase_if(_entries, [](const auto& entry) { return entry.second.picture.expired(); });
  // Otherwise two scenes' textures would be in memory together.
  if (_entries.size() < before && Loads(inUse)) _gpu.ReleaseLastFrame();
  // An unfinished batch comes first, then one for whatever `inUse` still lacks. A failed file gets
  // an entry too, so the loop ends.
  while (_reader || StartReading(inUse)) {
    if (!_reader->HandOn([this](std::size_t index, platform::TextureRead& read) { Add(_coming[index], read); },
                         until)) {
      return;
    }
    _reader.reset();
    _coming.clear();
    // Only now: the new textures have taken the pages of the old ones, which saves the system clearing them anew.
    _gpu.ReturnFreedMemory();
  }
  for (const PictureRef& picture : inUse) Find(picture);
}

bool TextureCache::Loads(const std::vector<PictureRef>& inUse) const {
  return !std::ranges::all_of(inUse, [this](const PictureRef& each) { return Holds(each); });
}

TextureCache::Shown TextureCache::Find(const PictureRef& picture) {
  if (!Holds(picture)) {
    if (picture->File().empty()) {
      Upload(picture);
    } else if (_reader) {
      return {};
    } else {
      LoadFile(picture);
    }
  }
  const Entry& entry = _entries.at(picture.get());
  return {entry.texture.get(), entry.identity};
}

bool TextureCache::Holds(const PictureRef& picture) const {
  // A new picture can have the address of one that is gone.
  const auto found = _entries.find(picture.get());
  // A null texture still counts as held, so an unreadable file is not tried again until the
  // version changes.
  return found != _entries.end() && !found->second.picture.expired() && found->second.version == picture->Version();
}

std::filesystem::path TextureCache::FileOf(const Picture& picture) const {
  return _small ? SmallFileOf(picture) : picture.File();
}

void TextureCache::LoadFile(const PictureRef& picture) {
  // A failure becomes the text in the variant, so Add handles it as it does one from the reader.
  platform::TextureRead read = [&]() -> platform::TextureRead {
    try {
      return platform::TexturePixels(FileOf(*picture));
    } catch (const std::exception& error) {
      return std::string(error.what());
    }
  }();
  Add(picture, read);
}

bool TextureCache::StartReading(const std::vector<PictureRef>& pictures) {
  std::vector<std::filesystem::path> files;
  for (const PictureRef& picture : pictures) {
    if (Holds(picture) || picture->File().empty()) continue;
    // Both lists grow together, since the reader's index is used to look up the picture in
    // `_coming`.
    _coming.push_back(picture);
    files.push_back(FileOf(*picture));
  }
  if (files.empty()) return false;
  _reader = std::make_unique<platform::TextureReader>(std::move(files), kWaitingBytes);
  return true;
}

void TextureCache::Add(const PictureRef& picture, const platform::TextureRead& read) {
  // The entry is stored before the texture is made, so a failure leaves it with a null one.
  // Counting up first makes 1 the first identity, and 0 stays free for none.
  Entry& entry = _entries[picture.get()] = {picture, nullptr, picture->Version(), ++_lastIdentity};
  try {
    if (const auto* error = std::get_if<std::string>(&read)) throw std::runtime_error(*error);
    entry.texture = std::make_unique<platform::Texture>(_gpu, std::get<platform::TexturePixels>(read));
  } catch (const std::exception& error) {
    Log::Error("The picture {} cannot be shown. {}", picture->Name(), error.what());
  }
}

void TextureCache::Upload(const PictureRef& picture) {
  Entry& entry = _entries[picture.get()];
  // An expired entry here is either new or left by another picture at the same address, whose
  // texture must not be reused.
  if (entry.picture.expired()) entry.texture.reset();
  entry.picture = picture;
  entry.version = picture->Version();
  entry.identity = ++_lastIdentity;

  const Bitmap& bitmap = picture->Pixels();
  if (bitmap.pixels.empty()) {
    entry.texture.reset();
  } else if (entry.texture && entry.texture->Size() == glm::ivec2(bitmap.width, bitmap.height)) {
    // The texture object stays the same, so only the new identity tells that its pixels changed.
    entry.texture->Replace(TopRowFirst(bitmap));
  } else {
    entry.texture = std::make_unique<platform::Texture>(_gpu, TopRowFirst(bitmap), platform::Texture::Use::Changing);
  }
}
