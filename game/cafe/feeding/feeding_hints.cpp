#include "game/cafe/feeding/feeding_hints.h"

#include "engine/scene/object.h"
#include "engine/touch/input.h"

namespace Fendrel::Tutorials {

namespace {

constexpr float kIdleSeconds = 3;
constexpr float kFingerScale = 0.3f;

}  // namespace

void FeedingHints::PointAt(std::vector<Vec2> points) {
  StopRoutines();
  _fingers.clear();
  if (!points.empty()) Run(Watch(std::move(points)));
}

Routine FeedingHints::Watch(std::vector<Vec2> points) {
  for (float idle = 0;;) {
    co_await Wait::NextFrame();
    idle = Pointer::Pressed() ? 0 : idle + Frame::Delta();
    if (idle < kIdleSeconds) {
      _fingers.clear();
    } else if (_fingers.empty()) {
      for (const Vec2 point : points) {
        _fingers.emplace_back().Play(Tap(point).SetLoops(kForever)).FingerTransform().SetScale(kFingerScale);
      }
    }
  }
}

}  // namespace Fendrel::Tutorials
