#include "engine/draw/renderer.h"

#include "engine/content/content.h"
#include "engine/draw/camera.h"
#include "engine/draw/display.h"
#include "engine/draw/drawable.h"
#include "engine/draw/gpu_painter.h"

namespace {

platform::Rgba Background() {
  const Handle<Camera> camera = Camera::FindMain();
  return ToGpuColor(camera ? camera->Background().WithAlpha(1) : kBlack);
}

}  // namespace

Renderer::Renderer(platform::Window& window) : _gpu(window) {}

std::unique_ptr<Renderer> Renderer::Offscreen() {
  auto window = std::make_unique<platform::Window>(platform::WindowOptions{.size = {320, 240}, .offscreen = true});
  auto renderer = std::make_unique<Renderer>(*window);
  renderer->_offscreenWindow = std::move(window);
  return renderer;
}

void Renderer::DrawFrame() {
  if (_offscreenWindow) {
    Shot();
    return;
  }
  _gpu.Begin(Background());
  Paint();
  _gpu.Present();
}

platform::Image Renderer::Shot() {
  _gpu.BeginOffscreen(Display::Size(), Background());
  Paint();
  return _gpu.ReadBack();
}

void Renderer::SaveShot(const std::filesystem::path& file) { platform::SavePng(Shot(), file); }

void Renderer::Paint() {
  _textures.Refresh(Content::PicturesInUse());
  GpuPainter painter(_gpu, _textures, Display::Size());
  DrawWorld(painter);
  painter.Flush();
}
