#include "game/forest/barbecue/idle_hint.h"

#include "engine/engine.h"

namespace {

constexpr float kIdleSeconds = 7;
constexpr float kDragSeconds = 1;
constexpr float kTappingScale = 0.5f;
constexpr float kDraggingScale = 0.3f;
// From the tapping finger's tip to its cuff.
constexpr Vec2 kTappingHand{1.5f, -2.6f};

float Heading(Vec2 way) { return ToDegrees(std::atan2(way.y, way.x)); }

// A hand that would hang over the edge of the screen comes from its middle instead.
float TurnToStayInView(Vec2 tip) {
  const Rect view = Camera::Main().View();
  return view.Contains(tip + kTappingHand) ? 0 : Heading(view.Center() - tip) - Heading(kTappingHand);
}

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
  Object& finger = _finger.Play(Tap(point).SetLoops(kForever)).FingerTransform();
  finger.SetScale(kTappingScale);
  finger.SetTurn(TurnToStayInView(point));
}

void BarbecueIdleHint::ShowDrag(Vec2 from, Vec2 to) {
  _helpIsDisplayed = true;
  _finger.Play(Drag(from, to, kDragSeconds)).FingerTransform().SetScale(kDraggingScale);
}
