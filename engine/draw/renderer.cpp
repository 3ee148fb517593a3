#include "engine/draw/renderer.h"

#include <algorithm>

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

// The first calls of the frames are painted into a layer once they have stayed much the same for this many frames, so
// that they are not painted there again and again.
constexpr int kSteadyFrames = 10;
// What of the layer's calls may change, as a share of the screen, before the layer is no longer worth keeping. A box
// that meets such a change is painted without it.
constexpr double kMostDamage = 0.1;

bool Meets(const PixelBox& box, const std::vector<PixelBox>& others) {
  return std::ranges::any_of(others, [&](const PixelBox& other) { return other.Overlaps(box); });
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
  Sketch::Changes changes = fresh ? Sketch::Changes{.boxes = {sketch.Screen()}} : sketch.ChangesFrom(_shown);
  _lastFrame = {.moved = changes.move != glm::ivec2(0)};
  if (_lastFrame.moved) {
    // The layer would have to move with the world.
    ForgetLayer();
    _gpu.MoveKept(changes.move);
  } else if (!changes.boxes.empty() && KeepLayer(sketch)) {
    // The frame now holds the layer alone.
    changes.boxes = {sketch.Screen()};
  }
  if (!sketch.MovesByWholePixels()) _gpu.StopMoving();
  for (const PixelBox& box : changes.boxes) {
    const std::size_t layered = Meets(box, _damage) ? 0 : _layered;
    sketch.Paint(_gpu, box, layered);
    _lastFrame.filled += ShareOfScreen(sketch.FilledPixels(box, layered), sketch);
  }
  _lastFrame.painted = !changes.boxes.empty();
  _shown = std::move(sketch);
  if (!_offscreenWindow && (_lastFrame.painted || std::exchange(_showAgain, false))) _gpu.ShowKept();
}

bool Renderer::KeepLayer(const Sketch& sketch) {
  const auto mostDamage = static_cast<std::int64_t>(kMostDamage * static_cast<double>(sketch.Screen().Area()));
  if (_layered > 0) {
    _damage = sketch.DamageFrom(_layer, _layered);
    std::int64_t damaged = 0;
    for (const PixelBox& box : _damage) damaged += box.Area();
    if (damaged <= mostDamage) return false;
    ForgetLayer();
  }
  // Half: what changes covers where it was as well as where it is.
  const std::size_t steady = sketch.MostlySameFirstCalls(_shown, mostDamage / 2);
  _steadyCalls = steady == 0 || _steadyFrames == 0 ? steady : std::min(_steadyCalls, steady);
  _steadyFrames = steady == 0 ? 0 : _steadyFrames + 1;
  if (_steadyFrames < kSteadyFrames) return false;
  sketch.PaintFirst(_gpu, _steadyCalls);
  _gpu.KeepAsLayer();
  _layer = sketch;
  _layered = _steadyCalls;
  _steadyFrames = 0;
  return true;
}

void Renderer::ForgetLayer() {
  if (std::exchange(_layered, 0) > 0) _gpu.DropLayer();
  _layer = {};
  _damage.clear();
  _steadyFrames = 0;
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
  const std::vector<PictureRef> inUse = Content::PicturesInUse();
  // A new scene's pictures: the layer would only add to what two scenes take while one replaces the other.
  if (_textures.Loads(inUse)) ForgetLayer();
  _textures.Refresh(inUse);
  Sketch sketch(glm::ivec2(Display::Size()), Background(), GridOfTheWorld());
  GpuPainter painter(_textures, sketch, Display::Size());
  DrawWorld(painter);
  sketch.ChooseSampling();
  return sketch;
}
