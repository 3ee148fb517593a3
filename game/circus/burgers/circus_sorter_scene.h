#pragma once

#include "game/core/level/base_scene_controller.h"

// What the burger counter and its kitchen share: the two age groups' ways of moving a thing, and the hints for them.
class CircusSorterScene : public BaseSceneController {
 protected:
  static constexpr float kMoveSeconds = 0.5f;

  // The older children drag; the younger ones tap.
  static bool ChildDrags();

  // What the pointer went down on in this frame, if anything.
  Handle<Object> PressedObject() const;

  // From then on FollowDrag moves it with the pointer, and hands it to OnDropped with whatever it is released over.
  void StartDrag(Object& thing);
  void FollowDrag();
  virtual void OnDropped(Object& thing, Handle<Object> target) = 0;
  // Flies it to where its drag began, and lets it be touched again there.
  void PutBack(Object& thing);

  // Each shows after a while, and repeats until HideFingerTutorial. The last is a drag or a tap, by the age.
  void ShowHint(Mirel_Tutorials::TutorialPrimitiveBase gesture);
  void HintTap(const Object& thing);
  void HintMove(const Object& thing, Vec2 target);
};
