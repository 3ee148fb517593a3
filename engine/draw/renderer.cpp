#include "engine/draw/renderer.h"

#include <algorithm>
#include <chrono>

#include "engine/content/content.h"
#include "engine/draw/camera.h"
#include "engine/draw/display.h"
#include "engine/draw/drawable.h"
#include "engine/draw/gpu_painter.h"
#include "engine/runtime.h"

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

// The changes of the frames shown that are remembered, for a back buffer that holds an older one.
constexpr std::size_t kChangesRemembered = platform::kOldestAgePaintedOver - 1;

// What a frame behind a cover spends on a new scene's textures, while the readers go on: the frames stay short.
constexpr std::chrono::milliseconds kLoadingBehindACover{10};

double ShareOfScreen(double pixels, const Sketch& sketch) {
  return pixels / static_cast<double>(std::max<std::int64_t>(sketch.Screen().Area(), 1));
}

}  // namespace

Renderer::Renderer(platform::Window& window) : _gpu(window) {}

Renderer::~Renderer() {
  if (Runtime::Exists()) Display::ForgetPictureSource(*this);
}

std::unique_ptr<Renderer> Renderer::Offscreen() {
  auto window = std::make_unique<platform::Window>(platform::WindowOptions{.size = {320, 240}, .offscreen = true});
  auto renderer = std::make_unique<Renderer>(*window);
  renderer->_offscreenWindow = std::move(window);
  return renderer;
}

void Renderer::DrawFrame() {
  // Under way, the frame lets the driver free the textures of the last one before new ones are loaded.
  const int kept = _gpu.BeginKept(Display::Size());
  // What the window lost is painted whole: a driver may have let go of its buffers too.
  const int age = std::exchange(_showAgain, false) ? 0 : kept;
  Display::SetPictureSource(*this);
  Sketch sketch = Record(Display::Covered() ? std::chrono::steady_clock::now() + kLoadingBehindACover
                                            : TextureCache::Deadline::max());
  const Sketch::Changes whole{.boxes = {sketch.Screen()}};
  Sketch::Changes changes = age == 0 ? whole : sketch.ChangesFrom(_shown);
  // Only the last frame can be moved; an older one is painted anew.
  if (changes.move != glm::ivec2(0) && !_gpu.CanMoveKept()) changes = whole;
  _lastFrame = {.moved = changes.move != glm::ivec2(0)};
  if (_lastFrame.moved) {
    // The layer would have to move with the world.
    _layer.Forget(_gpu);
    _gpu.MoveKept(changes.move);
  } else if (!changes.boxes.empty()) {
    _layer.Follow(_gpu, sketch, _shown);
    if (_layer.IsDue()) {
      _layer.Paint(_gpu, sketch);
      // The frame now holds the layer alone.
      changes = whole;
    }
  }
  if (!sketch.MovesByWholePixels()) _gpu.StopMoving();
  _lastFrame.painted = !changes.boxes.empty();
  if (_lastFrame.painted) {
    for (const PixelBox& box : ToPaint(age, changes.boxes, sketch.Screen())) {
      sketch.Paint(_gpu, box, _layer.CallsFor(box));
      _lastFrame.filled += ShareOfScreen(sketch.FilledPixels(box, _layer.CallsFor(box)), sketch);
    }
    _gpu.ShowKept();
    Remember(_lastFrame.moved ? whole.boxes : changes.boxes);
  }
  _shown = std::move(sketch);
}

std::vector<PixelBox> Renderer::ToPaint(int age, const std::vector<PixelBox>& changes, const PixelBox& screen) const {
  const auto missed = static_cast<std::size_t>(std::max(age - 1, 0));
  if (missed > _changesShown.size()) return {screen};
  std::vector<PixelBox> boxes = changes;
  for (auto frame = _changesShown.end() - static_cast<std::ptrdiff_t>(missed); frame != _changesShown.end(); ++frame) {
    boxes.insert(boxes.end(), frame->begin(), frame->end());
  }
  return boxes;
}

void Renderer::Remember(std::vector<PixelBox> changes) {
  _changesShown.push_back(std::move(changes));
  if (_changesShown.size() > kChangesRemembered) _changesShown.pop_front();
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

platform::Image Renderer::Shown() { return _gpu.ReadShown(); }

void Renderer::BringPictures(TextureCache::Deadline until) {
  if (_textures.Reading()) _textures.Refresh(Content::PicturesInUse(), until);
}

bool Renderer::HasPicturesInUse() { return !_textures.Loads(Content::PicturesInUse()); }

Sketch Renderer::Record(TextureCache::Deadline loadUntil) {
  const std::vector<PictureRef> inUse = Content::PicturesInUse();
  // A new scene's pictures: the layer would only add to what two scenes take while one replaces the other.
  if (_textures.Loads(inUse)) _layer.Forget(_gpu);
  _textures.Refresh(inUse, loadUntil);
  Sketch sketch(glm::ivec2(Display::Size()), Background(), GridOfTheWorld());
  GpuPainter painter(_textures, sketch, Display::Size());
  DrawWorld(painter);
  sketch.ChooseSampling();
  return sketch;
}
