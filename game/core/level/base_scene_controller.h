#pragma once

#include <optional>

#include "engine/scene/component.h"
#include "game/core/level/pointer_record.h"
#include "game/core/tutorial/finger_tutorial.h"

// The base of the scenes' controllers: a record of the pointer, and one delayed finger tutorial.
// Fields: `helperDelayDuration` (4).
class BaseSceneController : public Component, protected PointerRecord {
 public:
  // Drops the tutorial that shows or is waiting, and shows this one after `delay` seconds of game time.
  void ShowFingerTutorial(Mirel_Tutorials::TutorialPrimitiveBase primitive, Action onShowTutorial = {},
                          std::optional<float> delay = {});
  void HideFingerTutorial();

  void ListFields(Fields& fields) override;

 protected:
  // Every frame, once the pointer is recorded. A controller that overrides OnUpdate instead has no record.
  virtual void SUpdate() {}

  // None between a release and the next press. The second takes the screen pixels as a world point.
  Handle<Collider> TouchedColliderWorld() const;
  Handle<Collider> TouchedColliderScreen() const;
  bool IsTouchingColliderWorld(Handle<Collider> collider) const;

  // For the controller's own use.
  Handle<Object> draggableObject;
  Vec2 draggableStartPosition{};

  float _helperDelayDuration = 4;
  Mirel_Tutorials::FingerTutorial _fingerTutorial;

 private:
  void OnUpdate() override;

  Tween _helperDelayTween;
};
