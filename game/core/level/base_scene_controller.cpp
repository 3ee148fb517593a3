/*
 * Runs each frame in a fixed order around a scene's own step, SUpdate: the button is read and the
 * pointer followed before it, and a released pointer is forgotten after it. In the frame of a
 * release, SUpdate can therefore still ask which collider was touched last. The tutorial calls
 * share one delay tween and one finger.
 */
#include "game/core/level/base_scene_controller.h"

#include "engine/content/fields.h"
#include "engine/draw/camera.h"
#include "engine/touch/collider.h"

void BaseSceneController::ListFields(Fields& fields) { fields.Optional("helperDelayDuration", _helperDelayDuration); }

void BaseSceneController::OnUpdate() {
  ReadButton();
  FollowPointer();
  SUpdate();
  ForgetReleasedPointer();
}

Handle<Collider> BaseSceneController::TouchedColliderWorld() const {
  return currMouseScreenPos ? Collider::At(Camera::Main().ToWorld(*currMouseScreenPos)) : nullptr;
}

Handle<Collider> BaseSceneController::TouchedColliderScreen() const {
  return currMouseScreenPos ? Collider::At(*currMouseScreenPos) : nullptr;
}

bool BaseSceneController::IsTouchingColliderWorld(Handle<Collider> collider) const {
  return TouchedColliderWorld() == (collider ? collider : nullptr);
}

void BaseSceneController::ShowFingerTutorial(Mirel_Tutorials::TutorialPrimitiveBase primitive, Action onShowTutorial,
                                             std::optional<float> delay) {
  // Without this, an earlier call's delay could still run out and play its step over the new one.
  HideFingerTutorial();
  _helperDelayTween = After(delay.value_or(_helperDelayDuration), Clock::Game,
                            [this, step = std::move(primitive), onShown = std::move(onShowTutorial)] {
                              _fingerTutorial.Play(step);
                              if (onShown) onShown();
                            });
}

void BaseSceneController::HideFingerTutorial() {
  _helperDelayTween.Kill();
  _fingerTutorial.Stop();
}
