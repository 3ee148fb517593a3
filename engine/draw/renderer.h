#pragma once

#include <filesystem>
#include <memory>

// Puts the running Runtime's world on the GPU. An undrawn run never makes one, and so loads no texture.
class Renderer {
 public:
  ~Renderer();

  // Loads the textures of the pictures in use, frees the others, clears to the camera's background and draws the world.
  void DrawFrame();

  // Draws the frame into a PNG file.
  void SaveShot(const std::filesystem::path& file);

  // One that needs no window or display.
  static std::unique_ptr<Renderer> Offscreen();
};
