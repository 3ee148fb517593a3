#pragma once

#include <deque>
#include <vector>

#include "game/core/tutorial/finger_tutorial.h"

namespace Fendrel::Tutorials {

// Fingers that tap at some things once the child has touched nothing for a while.
class FeedingHints : public Owner {
 public:
  // A picture to tap, and whether the finger comes from above it rather than from below. Either way its hand covers
  // neither the picture nor one beside it, and stays on the screen.
  struct Target {
    Handle<Object> picture;
    bool fromAbove;
  };

  // Replaces the targets, and starts the wait afresh.
  void PointAt(const std::vector<Target>& targets);

 private:
  struct Aim {
    Vec2 point;
    float turn;
  };
  static Aim AimAt(const Target& target);
  Routine Watch(std::vector<Aim> aims);

  std::deque<Mirel_Tutorials::FingerTutorial> _fingers;
};

}  // namespace Fendrel::Tutorials
