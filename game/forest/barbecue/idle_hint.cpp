#include "game/forest/barbecue/idle_hint.h"

#include "engine/scene/object.h"

namespace {

constexpr float kIdleSeconds = 7;
constexpr float kDragSeconds = 1;
constexpr float kTappingScale = 0.5f;
constexpr float kDraggingScale = 0.3f;

}  // namespace

void BarbecueIdleHint::Restart(float grace) {
  _finger.Stop();
  _lastActivyTime = Frame::Now() + grace;
  _helpIsDisplayed = false;
}

void BarbecueIdleHint::Dismiss() {
  _finger.Stop();
  _helpIsDisplayed = true;
}

bool BarbecueIdleHint::IsDue() const { return !_helpIsDisplayed && Frame::Now() > _lastActivyTime + kIdleSeconds; }

void BarbecueIdleHint::ShowTap(Vec2 point) {
  _helpIsDisplayed = true;
  _finger.Play(Tap(point).SetLoops(kForever)).FingerTransform().SetScale(kTappingScale);
}

void BarbecueIdleHint::ShowDrag(Vec2 from, Vec2 to) {
  _helpIsDisplayed = true;
  _finger.Play(Drag(from, to, kDragSeconds)).FingerTransform().SetScale(kDraggingScale);
}
