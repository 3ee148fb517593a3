#include "engine/draw/kept_layer.h"

#include <algorithm>

namespace {

// The first calls of the frames are painted into a layer once they have stayed much the same for this many frames, so
// that they are not painted there again and again.
constexpr int kSteadyFrames = 10;
// What of the layer's calls may change, as a share of the screen, before the layer is no longer worth keeping. A box
// that meets such a change is painted without it.
constexpr double kMostDamage = 0.1;

std::int64_t MostDamage(const Sketch& sketch) {
  return static_cast<std::int64_t>(kMostDamage * static_cast<double>(sketch.Screen().Area()));
}

}  // namespace

void KeptLayer::Follow(platform::Gpu& gpu, const Sketch& sketch, const Sketch& shown) {
  if (_calls > 0) {
    _damage = sketch.DamageFrom(_painted, _calls);
    std::int64_t damaged = 0;
    for (const PixelBox& box : _damage) damaged += box.Area();
    if (damaged <= MostDamage(sketch)) return;
    Forget(gpu);
  }
  // Half: what changes covers where it was as well as where it is.
  const std::size_t steady = sketch.MostlySameFirstCalls(shown, MostDamage(sketch) / 2);
  _steadyCalls = steady == 0 || _steadyFrames == 0 ? steady : std::min(_steadyCalls, steady);
  _steadyFrames = steady == 0 ? 0 : _steadyFrames + 1;
}

bool KeptLayer::IsDue() const { return _calls == 0 && _steadyFrames >= kSteadyFrames; }

void KeptLayer::Paint(platform::Gpu& gpu, const Sketch& sketch) {
  sketch.PaintFirst(gpu, _steadyCalls);
  gpu.KeepAsLayer();
  _painted = sketch;
  _calls = _steadyCalls;
  _steadyFrames = 0;
}

std::size_t KeptLayer::CallsFor(const PixelBox& box) const {
  const bool changed = std::ranges::any_of(_damage, [&](const PixelBox& other) { return other.Overlaps(box); });
  return changed ? 0 : _calls;
}

void KeptLayer::Forget(platform::Gpu& gpu) {
  if (std::exchange(_calls, 0) > 0) gpu.DropLayer();
  _painted = {};
  _damage.clear();
  _steadyFrames = 0;
}
