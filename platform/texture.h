#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <variant>
#include <vector>

#include "platform/image.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace platform {

class Gpu;
class PngReader;

// A strip of a picture across all its rows from `top` to `bottom` (exclusive), in texels from the top left, of which
// only the columns from `left` to `right` (exclusive) show. A picture's strips run from the top, without gaps between
// neighbours, and leave out the rows that show nothing.
struct Strip {
  int top = 0;
  int bottom = 0;
  int left = 0;
  int right = 0;

  bool operator==(const Strip&) const = default;
};

// The strips that hold every texel with some alpha, widened by `margin` on every side: what filtering needs, for a
// texture that is shown with reduced copies, reaches that far. A picture that would lose little is one strip.
std::vector<Strip> ShapeOf(std::span<const Rgba> pixels, glm::ivec2 size, int margin);

// Memory straight from the system and back to it when freed, whichever thread freed it: pictures are read on other
// threads, whose own pools would otherwise keep their pixels after the upload.
template <class T>
struct SystemPages {
  using value_type = T;

  SystemPages() = default;
  template <class U>
  explicit SystemPages(const SystemPages<U>& /*other*/) {}

  T* allocate(std::size_t count) { return static_cast<T*>(MapPages(count * sizeof(T))); }
  void deallocate(T* pages, std::size_t count) { UnmapPages(pages, count * sizeof(T)); }
  bool operator==(const SystemPages&) const = default;

  static void* MapPages(std::size_t bytes);
  static void UnmapPages(void* pages, std::size_t bytes);
};

// A picture file decoded and made ready for the GPU, with its reduced copies. Any thread may read one, so that the
// GPU's thread only has to upload it.
class TexturePixels {
 public:
  // Throws an error that names the file.
  explicit TexturePixels(const std::filesystem::path& file);
  explicit TexturePixels(PngReader& reader);

  // What one of this size takes in memory, its copies included.
  static std::size_t BytesFor(glm::ivec2 size);

 private:
  friend class Texture;

  TexturePixels(const Image& image, bool reduced);
  void AddReducedCopies();

  glm::ivec2 _size{0};
  int _reducedCopies = 0;
  bool _opaque = true;
  std::vector<Strip> _shape;
  // Each copy follows the one twice its size, the full size first. Premultiplied.
  std::vector<Rgba, SystemPages<Rgba>> _pixels;
};

// Reads files on a few threads from the moment it is made, and hands each read to the calling thread as it asks: the
// pixels, or why the file could not be read, in any order. Pixels that wait take about `budget` bytes at the most. A
// file that gives nothing for `patience` while it is read counts as unreadable, however slow the rest of the read; so
// does one whose read, given up so, still hangs, which is not read again. Ending it stops the readers without reading
// the rest, and without waiting for a read that hangs.
using TextureRead = std::variant<TexturePixels, std::string>;
class TextureReader {
 public:
  using Use = std::function<void(std::size_t index, TextureRead& read)>;
  using Deadline = std::chrono::steady_clock::time_point;

  static constexpr std::chrono::milliseconds kPatience = std::chrono::seconds(5);

  TextureReader(std::vector<std::filesystem::path> files, std::size_t budget,
                std::chrono::milliseconds patience = kPatience);
  TextureReader(const TextureReader&) = delete;
  TextureReader& operator=(const TextureReader&) = delete;
  ~TextureReader();

  // Hands on the reads as they come, until all have been handed on or `until` has passed. Returns whether all have.
  bool HandOn(const Use& use, Deadline until = Deadline::max());

 private:
  class Reads;
  std::shared_ptr<Reads> _reads;
};

// A picture on the GPU.
class Texture {
 public:
  enum class Use { Fixed, Changing };

  Texture(Gpu& gpu, const Image& image, Use use = Use::Fixed);
  Texture(Gpu& gpu, const TexturePixels& pixels);

  glm::ivec2 Size() const { return _size; }
  // Whether every texel has full alpha.
  bool IsOpaque() const { return _opaque; }
  // Where it shows anything; drawing leaves out the rest.
  const std::vector<Strip>& Shape() const { return _shape; }
  // For the draws from now on, none of which shows more than `texelsAPixel` texels to a pixel along either side of
  // the screen. Where its full size alone would be sampled anyway, it is sampled without its reduced copies: the same
  // pixels, at much less cost to a driver that fills on the processor. Draws already queued keep their filter.
  void ChooseSampling(float texelsAPixel);
  bool SamplesReducedCopies() const { return _samplesCopies; }
  // For a changing texture. The image must be of its size.
  void Replace(const Image& image);

 private:
  friend class Gpu;

  void Create(Gpu& gpu, glm::ivec2 size, int reducedCopies);
  void Upload(const TexturePixels& pixels);

  SDL_Renderer* _renderer = nullptr;
  std::shared_ptr<SDL_Texture> _texture;
  glm::ivec2 _size{0};
  int _reducedCopies = 0;
  bool _opaque = false;
  std::vector<Strip> _shape;
  // How it is sampled is drawing state, not content.
  bool _samplesCopies = false;
};

}  // namespace platform
