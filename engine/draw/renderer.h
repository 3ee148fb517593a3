#pragma once

#include <deque>
#include <filesystem>
#include <memory>

#include "engine/draw/display.h"
#include "engine/draw/kept_layer.h"
#include "engine/draw/sketch.h"
#include "engine/draw/texture_cache.h"
#include "platform/gpu.h"
#include "platform/window.h"

// Puts the running Runtime's world on the GPU. An undrawn run never makes one, and so loads no texture.
class Renderer final : private Display::PictureSource {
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
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;
  ~Renderer() override;

  // One that needs no window or display.
  static std::unique_ptr<Renderer> Offscreen();
  // From the next frame on, shows through these in place of the window's own back buffers: a stand-in for another
  // driver's, which lets one made offscreen draw and show each frame as into a window.
  void ShowThrough(std::unique_ptr<platform::WindowBuffers> buffers) { _gpu.ShowThrough(std::move(buffers)); }

  // Loads the textures of the pictures in use, frees the others, and brings the window up to date with the world. It
  // paints only where the frame differs from the one before, and when nothing differs it shows nothing new. While the
  // screen is covered, a frame loads textures for a few milliseconds only, and the rest come in the next frames.
  void DrawFrame();
  const Frame& LastFrame() const { return _lastFrame; }
  // Between two frames: hands the pictures still on their way behind a cover to the GPU until then, at the most.
  void BringPictures(TextureCache::Deadline until);
  // The window has lost what it showed, and the next frame paints and shows all of it again.
  void ShowAgain() { _showAgain = true; }
  // The pixels that a whole frame of the world fills, for each pixel of the screen.
  double Overdraw();

  // Draws a whole frame afresh into memory, or into a PNG file.
  platform::Image Shot();
  void SaveShot(const std::filesystem::path& file);
  // What the window shows after the last DrawFrame, off the screen or where the window keeps what it shows.
  platform::Image Shown();

  std::size_t TextureCount() const { return _textures.Count(); }

 private:
  bool HasPicturesInUse() override;
  Sketch Record(TextureCache::Deadline loadUntil = TextureCache::Deadline::max());
  // This frame's changes, and those of the frames that the kept frame, shown `age` frames before, has not had.
  std::vector<PixelBox> ToPaint(int age, const std::vector<PixelBox>& changes, const PixelBox& screen) const;
  void Remember(std::vector<PixelBox> changes);

  std::unique_ptr<platform::Window> _offscreenWindow;
  platform::Gpu _gpu;
  TextureCache _textures{_gpu};
  Sketch _shown;
  Frame _lastFrame;
  KeptLayer _layer;
  // What changed in each of the last frames shown, the latest last.
  std::deque<std::vector<PixelBox>> _changesShown;
  bool _showAgain = false;
};
