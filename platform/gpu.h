#pragma once

#include <memory>
#include <optional>
#include <span>

#include "platform/image.h"
#include "platform/texture.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace platform {

class Window;

struct Vertex {
  // Pixels from the top left.
  glm::vec2 position{0};
  // Multiplies the texture; its alpha is premultiplied.
  Rgba color{255, 255, 255, 255};
  // From the texture's top left (0, 0) to its bottom right (1, 1).
  glm::vec2 uv{0};
};

// In pixels from the top left.
struct ClipRect {
  glm::ivec2 corner{0};
  glm::ivec2 size{0};

  bool operator==(const ClipRect&) const = default;
};

// Draws triangles into a window, each call over what is there.
class Gpu {
 public:
  // The window must outlive the GPU, and the GPU its textures.
  explicit Gpu(Window& window);
  ~Gpu();
  Gpu(const Gpu&) = delete;
  Gpu& operator=(const Gpu&) = delete;

  // Starts a frame of any size that is not shown, only read back.
  void BeginOffscreen(glm::ivec2 size, Rgba background);
  // Goes on drawing over the frame that is kept from one to the next: the window's own, where it keeps what was drawn
  // when it is shown, or else a texture. False if it has just been made, for this size, and so holds nothing yet.
  bool BeginKept(glm::ivec2 size);
  // Moves the kept frame's pixels by whole pixels, right and down; what they leave is to be painted.
  void MoveKept(glm::ivec2 by);
  // Frees the texture that moving takes, until the next move: a screenful of memory.
  void StopMoving();
  // Shows the kept frame in the window.
  void ShowKept();

  // Keeps a copy of the kept frame as it is now, to copy parts of it back later. Copied, not drawn into a texture of
  // its own: a software driver then held on to the textures of scenes that were gone.
  void KeepAsLayer();
  // Into the frame that is being drawn, pixel for pixel.
  void CopyLayer(const ClipRect& rect);
  // Frees the layer: a screenful of memory.
  void DropLayer();

  void Clip(const std::optional<ClipRect>& rect);
  // Paints over a rectangle, unclipped, and leaves no clipping behind.
  void Fill(const ClipRect& rect, Rgba color);
  // Three vertices a triangle. Without a texture they are plainly coloured.
  void Draw(const Texture* texture, std::span<const Vertex> triangles);

  // A driver keeps the textures of the last frame until the next is under way. This makes it let go, and frees the
  // texture that moving takes.
  void ReleaseLastFrame();
  // Textures are freed in many pieces, which the allocator would otherwise keep for itself.
  void ReturnFreedMemory();

  // What has been drawn since the frame began.
  Image ReadBack();

 private:
  friend class Texture;

  void Clear(Rgba background);

  SDL_Renderer* _renderer = nullptr;
  struct Target {
    SDL_Texture* texture = nullptr;
    glm::ivec2 size{0};
  };

  // Both return whether it had to be made anew.
  bool DrawInto(Target& target, glm::ivec2 size);
  bool Make(Target& target, glm::ivec2 size);
  void MoveWindowsFrame(glm::ivec2 by);
  // Rows of the frame being drawn, counted from the bottom as OpenGL does, into the top of the texture.
  void CopyFrameRows(const Target& into, int bottom, int rows);
  // After each draw: waits for the GPU every few draws, if its driver needs that to free memory.
  void Queued();
  // Waits until the GPU has done all it was given.
  void Finish();

  Target _offscreen;
  Target _kept;
  Target _layer;
  // A window's rows reach a texture from the bottom up.
  bool _layerIsUpsideDown = false;
  // For moving the kept frame: the whole frame for a texture, a band of it for the window.
  Target _spare;
  bool _windowKeepsFrames = false;
  bool _waitsOften = false;
  int _drawsUnwaited = 0;
  int _longestTextureSide = 0;
};

}  // namespace platform
