#pragma once

#include <glm/vec2.hpp>

#include "platform/back_buffer.h"

struct SDL_Renderer;

namespace platform {

// What the GPU shows its frames through: the window's own back buffers, or a stand-in for another driver's.
class WindowBuffers {
 public:
  virtual ~WindowBuffers() = default;

  // Readies the back buffer for a frame of this size, and says what it holds.
  virtual BackBuffer Begin(SDL_Renderer* renderer, glm::ivec2 size) = 0;
  // Draws from now on go into the back buffer.
  virtual void DrawIntoBack(SDL_Renderer* renderer) = 0;
  // Shows the back buffer.
  virtual void Show(SDL_Renderer* renderer) = 0;
  // Makes what is shown now the target, so that it can be read back, where these buffers can.
  virtual bool DrawIntoShown(SDL_Renderer* renderer) = 0;
  // Whether the rows of the back buffer reach a texture from the bottom up, as a window's do.
  virtual bool IsUpsideDown() const = 0;
};

// The window's own, whose driver says what the back buffer holds. Its OpenGL context must be current.
class DriverBuffers final : public WindowBuffers {
 public:
  BackBuffer Begin(SDL_Renderer* renderer, glm::ivec2 size) override;
  void DrawIntoBack(SDL_Renderer* renderer) override;
  void Show(SDL_Renderer* renderer) override;
  // A window's back buffer need not hold what is shown.
  bool DrawIntoShown(SDL_Renderer* /*renderer*/) override { return false; }
  bool IsUpsideDown() const override { return true; }

 private:
  BackBufferAges _ages;
};

}  // namespace platform
