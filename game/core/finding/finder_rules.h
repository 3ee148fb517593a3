#pragma once

#include <array>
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

// The words for a find, and for a thing whose kind is no longer needed.
inline constexpr std::array kWellDone{"zb-44", "zb-45", "zb-46", "zb-52"};
inline constexpr std::array kAlreadyFound{"zb-47", "zb-117"};
// One of them, unless a line is being spoken.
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
