#pragma once

#include "engine/scene/object.h"

namespace Fendrel::Tutorials {

// The cafe's two hints: one thing that pulses until it is told to stop, and a hand that glides. A scene places one.
class TutorialController : public Component {
 public:
  // That of the running scene; throws if there is none.
  static TutorialController& Instance();

  // The target grows to `targetScale` and shrinks to `startScale`, `legSeconds` each way. It ends the pulse before it.
  void ScaleTargetObject(Object& target, float targetScale, float startScale, float legSeconds);
  // Puts the pulsing thing, if there is one, back to its `startScale`.
  void StopScaling();

  void MoveHand(Vec2 fromPos, Vec2 targetPos);
  void HideHand();
  Object& tutorialHand() const { return *_tutorialHand; }

 private:
  void OnCreate() override;

  void PulseTo(float scale, float nextScale, float seconds);

  Handle<Object> _tutorialHand;
  Tween _glide;
  Handle<Object> _pulsing;
  float _startScale = 1;
  Tween _leg;
};

}  // namespace Fendrel::Tutorials
