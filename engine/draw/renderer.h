#pragma once

#include <filesystem>
#include <memory>

#include "engine/draw/texture_cache.h"
#include "platform/gpu.h"
#include "platform/window.h"

// Puts the running Runtime's world on the GPU. An undrawn run never makes one, and so loads no texture.
class Renderer {
 public:
  // The window must outlive it.
  explicit Renderer(platform::Window& window);

  // One that needs no window or display.
  static std::unique_ptr<Renderer> Offscreen();

  // Loads the textures of the pictures in use, frees the others, clears to the camera's background and draws the world.
  void DrawFrame();

  // Draws the frame into memory, or into a PNG file.
  platform::Image Shot();
  void SaveShot(const std::filesystem::path& file);

  std::size_t TextureCount() const { return _textures.Count(); }

 private:
  void Paint();

  std::unique_ptr<platform::Window> _offscreenWindow;
  platform::Gpu _gpu;
  TextureCache _textures{_gpu};
};
