#pragma once

#include <memory>
#include <optional>
#include <span>

#include "platform/back_buffer.h"
#include "platform/image.h"
#include "platform/render_target.h"
#include "platform/texture.h"
#include "platform/window_buffers.h"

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
  // Goes on drawing over the frame that is kept from one to the next: the window's own back buffer, where its driver
  // says what that holds or it is known to copy, or else a texture. How many frames ago what it holds was shown: 1 for
  // the last, 0 where it holds nothing to go on, as when it has just been made for this size.
  int BeginKept(glm::ivec2 size);
  // Whether the kept frame holds the last one shown, so that it can be moved.
  bool CanMoveKept() const { return _keptHoldsLast; }
  // Moves the kept frame's pixels by whole pixels, right and down; what they leave is to be painted.
  void MoveKept(glm::ivec2 by);
  // Frees the texture that moving takes, until the next move: a screenful of memory.
  void StopMoving();
  // Shows the kept frame in the window; an offscreen window shows nothing.
  void ShowKept();
  // What the window shows now, as far as the kept frame tells: for the window's own back buffer, only where it copies.
  Image ReadShown();

  // From the next frame on, which is painted whole, shows the kept frame through these in place of the window's own.
  void ShowThrough(std::unique_ptr<WindowBuffers> buffers);

  // Keeps a copy of the frame as it has been painted whole in this frame, to copy parts of it back later. Copied, not
  // drawn into a texture of its own: a software driver then held on to the textures of scenes that were gone.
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

  using Target = RenderTarget;

  SDL_Renderer* _renderer = nullptr;

  // Returns whether it had to be made anew.
  bool DrawInto(Target& target, glm::ivec2 size);
  void MoveWindowsFrame(glm::ivec2 by);
  // Rows of the frame being drawn, counted from the bottom as OpenGL does, into the top of the texture.
  void CopyFrameRows(const Target& into, int bottom, int rows);
  // After each draw: waits for the GPU every few draws, if its driver needs that to free memory.
  void WaitEveryFewDraws();
  // Waits until the GPU has done all it was given.
  void Finish();

  Target _offscreen;
  Target _kept;
  Target _layer;
  bool _layerIsUpsideDown = false;
  // For moving the kept frame: the whole frame for a texture, a band of it for the window.
  Target _spare;
  // None for a window that is off the screen and shows nothing.
  std::unique_ptr<WindowBuffers> _buffers;
  // Whether the frame being drawn is the window's own, and whether what it was begun with is the last frame shown.
  bool _keptInWindow = false;
  bool _keptHoldsLast = false;
  glm::ivec2 _keptSize{0};

  bool _waitsOften = false;
  int _drawsUnwaited = 0;
  int _longestTextureSide = 0;
};

}  // namespace platform
