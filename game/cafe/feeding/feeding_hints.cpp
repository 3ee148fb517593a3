#include "game/cafe/feeding/feeding_hints.h"

#include "engine/draw/camera.h"
#include "engine/draw/sprite.h"
#include "engine/scene/object.h"
#include "engine/touch/input.h"

namespace Fendrel::Tutorials {

namespace {

constexpr float kIdleSeconds = 3;
constexpr float kFingerScale = 0.3f;
// The hand leans 25 degrees; these make it hang straight below the fingertip, or stand straight above it.
constexpr float kFromBelow = -25;
constexpr float kFromAbove = 155;
// And then towards the middle of the screen, away from its edge.
constexpr float kLean = 12;
// How far into the thing the fingertip reaches, as a share of its height.
constexpr float kReach = 0.1f;

}  // namespace

void FeedingHints::PointAt(const std::vector<Target>& targets) {
  StopRoutines();
  _fingers.clear();
  std::vector<Aim> aims;
  for (const Target& target : targets) aims.push_back(AimAt(target));
  if (!aims.empty()) Run(Watch(std::move(aims)));
}

FeedingHints::Aim FeedingHints::AimAt(const Target& target) {
  const Handle<Sprite> sprite = target.picture->Find<Sprite>();
  const Rect area = sprite ? sprite->Bounds() : Rect::Around(target.picture->Position(), {});
  const float reach = area.Size().y * kReach;
  const bool onTheLeft = area.Center().x < Camera::Main().Self().Position().x;
  const float lean = onTheLeft == target.fromAbove ? -kLean : kLean;
  return target.fromAbove ? Aim{{area.Center().x, area.max.y - reach}, kFromAbove + lean}
                          : Aim{{area.Center().x, area.min.y + reach}, kFromBelow + lean};
}

Routine FeedingHints::Watch(std::vector<Aim> aims) {
  for (float idle = 0;;) {
    co_await Wait::NextFrame();
    idle = Pointer::Pressed() ? 0 : idle + Frame::Delta();
    if (idle < kIdleSeconds) {
      _fingers.clear();
    } else if (_fingers.empty()) {
      for (const Aim& aim : aims) {
        Object& finger = _fingers.emplace_back().Play(Tap(aim.point).SetLoops(kForever)).FingerTransform();
        finger.SetScale(kFingerScale);
        finger.SetTurn(aim.turn);
      }
    }
  }
}

}  // namespace Fendrel::Tutorials
