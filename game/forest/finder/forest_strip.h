#pragma once

#include <vector>

#include "engine/scene/object.h"
#include "game/forest/finder/forest_stretch.h"

// An endless forest of two stretches at a time: one that has been left behind makes way for another one ahead.
// Fields: `forestParts`, at least four with the `startForestPart`.
class ForestStrip {
 public:
  void CreateStartingForestParts();
  // For every frame in which the camera has moved to the right.
  void PartsMover();

  void ListFields(Fields& fields);

 private:
  // Takes it out of the pool.
  ForestStretch& GetRandomForestPart(const ForestStretch& previousPart);
  ForestStretch& GetRightPart() const { return *_currentActiveParts.back(); }
  void Append(ForestStretch& part);
  void Show(ForestStretch& part);

  // The pool, and those in use from left to right.
  std::vector<Handle<ForestStretch>> _forestParts;
  std::vector<Handle<ForestStretch>> _currentActiveParts;
  Handle<ForestStretch> _startForestPart;
};
