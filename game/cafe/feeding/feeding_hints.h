#pragma once

#include <deque>
#include <vector>

#include "game/core/tutorial/finger_tutorial.h"

namespace Fendrel::Tutorials {

// Fingers that tap at some points once the child has touched nothing for a while.
class FeedingHints : public Owner {
 public:
  // Replaces the points, and starts the wait afresh.
  void PointAt(std::vector<Vec2> points);

 private:
  Routine Watch(std::vector<Vec2> points);

  std::deque<Mirel_Tutorials::FingerTutorial> _fingers;
};

}  // namespace Fendrel::Tutorials
