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

// Where the world's origin falls on the screen, while the camera sees it from a whole pixel.
std::optional<Sketch::Grid> GridOfTheWorld() {
  const Handle<Camera> camera = Camera::FindMain();
  if (!camera || !camera->IsOnPixelGrid()) return std::nullopt;
  const Matrix worldToScreen = camera->WorldToScreen();
  return Sketch::Grid{{worldToScreen.origin.x, Display::Size().y - worldToScreen.origin.y}, worldToScreen.x.x};
}

double ShareOfScreen(double pixels, const Sketch& sketch) {
  return pixels / static_cast<double>(std::max<std::int64_t>(sketch.Screen().Area(), 1));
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
  // Under way, the frame lets the driver free the textures of the last one before new ones are loaded.
  const bool fresh = _gpu.BeginKept(Display::Size());
  Sketch sketch = Record();
  const Sketch::Changes changes = fresh ? Sketch::Changes{.boxes = {sketch.Screen()}} : sketch.ChangesFrom(_shown);
  _lastFrame = {.moved = changes.move != glm::ivec2(0)};
  if (_lastFrame.moved) _gpu.MoveKept(changes.move);
  if (!sketch.MovesByWholePixels()) _gpu.StopMoving();
  for (const PixelBox& box : changes.boxes) {
    sketch.Paint(_gpu, box);
    _lastFrame.filled += ShareOfScreen(sketch.FilledPixels(box), sketch);
  }
  _lastFrame.painted = !changes.boxes.empty();
  _shown = std::move(sketch);
  if (!_offscreenWindow && (_lastFrame.painted || std::exchange(_showAgain, false))) _gpu.ShowKept();
}

double Renderer::Overdraw() {
  const Sketch sketch = Record();
  return ShareOfScreen(sketch.FilledPixels(sketch.Screen()), sketch);
}

platform::Image Renderer::Shot() {
  _gpu.BeginOffscreen(Display::Size(), Background());
  const Sketch sketch = Record();
  sketch.Paint(_gpu, sketch.Screen());
  return _gpu.ReadBack();
}

void Renderer::SaveShot(const std::filesystem::path& file) { platform::SavePng(Shot(), file); }

platform::Image Renderer::Shown() {
  _gpu.BeginKept(_shown.Screen().max);
  return _gpu.ReadBack();
}

Sketch Renderer::Record() {
  _textures.Refresh(Content::PicturesInUse());
  Sketch sketch(glm::ivec2(Display::Size()), Background(), GridOfTheWorld());
  GpuPainter painter(_textures, sketch, Display::Size());
  DrawWorld(painter);
  sketch.ChooseSampling();
  return sketch;
}
