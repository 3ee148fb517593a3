#pragma once

#include "game/core/tutorial/finger_tutorial.h"

// The finger that helps once in each stretch of seven idle seconds.
class BarbecueIdleHint {
 public:
  BarbecueIdleHint() { Restart(); }

  // Hides the finger and begins a new stretch, `grace` seconds longer than usual.
  void Restart(float grace = 0);
  // Hides the finger, and none is due until the next restart.
  void Dismiss();
  bool IsDue() const;

  void ShowTap(Vec2 point);
  void ShowDrag(Vec2 from, Vec2 to);

 private:
  Mirel_Tutorials::FingerTutorial _finger;
  float _lastActivyTime = 0;
  bool _helpIsDisplayed = false;
};
