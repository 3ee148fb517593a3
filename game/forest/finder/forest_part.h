#pragma once

#include <vector>

#include "engine/scene/object.h"
#include "game/forest/finder/forest_stretch.h"

// A stretch of ready-placed things, of which two of each pool are shown where there is room.
// Fields: `mushrooms` and `barries`, the pools; a berry pool's children are bushes, and theirs the berries.
class ForestPart : public ForestStretch {
 public:
  void ActivateObjects() override;
  void ClearPart() override;

  void ListFields(Fields& fields) override;

 private:
  std::vector<Handle<Object>> _mushrooms;
  std::vector<Handle<Object>> _barries;
};
