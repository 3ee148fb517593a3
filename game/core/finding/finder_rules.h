#pragma once

#include <optional>

#include "engine/base/handle.h"

class Collider;

// What several finding games do alike.
namespace FinderRules {

// The collider under a press of this frame.
Handle<Collider> PressedCollider();
// Ends the search: nothing can be found any more.
void DisableCircleColliders();

// One to three, a star for every three tenths found.
int StarsFor(int foundObjectsCount, int targetObjectsCount);
// The screen is about 5:4 or narrower, and so needs another search view.
bool IsNarrow(float aspect);

// Unless a line is being spoken: a word for a find, and one for a thing whose kind is no longer needed.
void SayWellDone();
void SayAlreadyFound();

// Tells when the child has touched nothing for so long that a hint is due.
class HintClock {
 public:
  // It stands still until the first call.
  void Restart();
  // True once for every eight seconds of game time since then.
  bool Strikes();

 private:
  std::optional<float> _since;
};

}  // namespace FinderRules
