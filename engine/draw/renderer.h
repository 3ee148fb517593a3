#pragma once

#include <filesystem>
#include <memory>

#include "engine/draw/sketch.h"
#include "engine/draw/texture_cache.h"
#include "platform/gpu.h"
#include "platform/window.h"

// Puts the running Runtime's world on the GPU. An undrawn run never makes one, and so loads no texture.
class Renderer {
 public:
  struct Frame {
    // Whether anything was painted and shown.
    bool painted = false;
    // Whether the last frame was moved with the world, and only the rest painted.
    bool moved = false;
    // The pixels painted, for each pixel of the screen.
    double filled = 0;
  };

  // The window must outlive it.
  explicit Renderer(platform::Window& window);

  // One that needs no window or display.
  static std::unique_ptr<Renderer> Offscreen();

  // Loads the textures of the pictures in use, frees the others, and brings the window up to date with the world. It
  // paints only where the frame differs from the one before, and when nothing differs it shows nothing new.
  void DrawFrame();
  const Frame& LastFrame() const { return _lastFrame; }
  // The window has lost what it showed, and the next frame shows all of it again.
  void ShowAgain() { _showAgain = true; }
  // The pixels that a whole frame of the world fills, for each pixel of the screen.
  double Overdraw();

  // Draws a whole frame afresh into memory, or into a PNG file.
  platform::Image Shot();
  void SaveShot(const std::filesystem::path& file);
  // What the window shows after the last DrawFrame.
  platform::Image Shown();

  std::size_t TextureCount() const { return _textures.Count(); }

 private:
  Sketch Record();
  // Keeps the first calls of the frames, once they have changed little for a while, painted in a layer of their own:
  // a box that is painted again, away from where they have changed, starts with a copy of it, pixel for pixel, which
  // costs less than painting them. True when it has just painted the layer alone over the frame.
  bool KeepLayer(const Sketch& sketch);
  void ForgetLayer();

  std::unique_ptr<platform::Window> _offscreenWindow;
  platform::Gpu _gpu;
  TextureCache _textures{_gpu};
  Sketch _shown;
  Frame _lastFrame;
  // What the layer was painted from, how many of its first calls it holds, and where those differ now.
  Sketch _layer;
  std::size_t _layered = 0;
  std::vector<PixelBox> _damage;
  // How many first calls the frames have had much the same as the one before each, the fewest, for how many frames.
  std::size_t _steadyCalls = 0;
  int _steadyFrames = 0;
  bool _showAgain = false;
};
