#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <span>

#include "platform/image.h"

struct SDL_Texture;

namespace platform {

class Gpu;

// A picture on the GPU.
class Texture {
 public:
  enum class Use { Fixed, Changing };

  Texture(Gpu& gpu, const Image& image, Use use = Use::Fixed);
  // From a PNG file; throws an error that names it.
  Texture(Gpu& gpu, const std::filesystem::path& file);

  glm::ivec2 Size() const { return _size; }
  // For a changing texture. The image must be of its size.
  void Replace(const Image& image);

 private:
  friend class Gpu;

  // Fills its argument with the next rows, from the top down.
  using RowSource = std::function<void(std::span<Rgba>)>;

  void Create(Gpu& gpu, glm::ivec2 size, Use use);
  void Fill(const RowSource& source);

  std::shared_ptr<SDL_Texture> _texture;
  glm::ivec2 _size{0};
  int _reducedCopies = 0;
  bool _opaque = false;
};

}  // namespace platform
