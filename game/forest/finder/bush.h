#pragma once

#include <vector>

#include "engine/scene/object.h"
#include "game/core/finding/items_to_find.h"

class ForestFindItem;
class Particles;

// Bears berries of one type, and drops one at each shake. They land level with its origin.
// Fields: `barries`, `leavesFall`, `littleBarries` (a parent of decorations), `itemMovingspeed` (1.3).
class Bush : public Component {
 public:
  void ResetBush(ItemsToFind type);
  void ResetBarries();
  void TouchBush();

  void ListFields(Fields& fields) override;

 private:
  void PlayLeavesFall();
  void Drop(Object& berry);

  std::vector<Handle<ForestFindItem>> _barries;
  Handle<Particles> _leavesFall;
  Handle<Object> _littleBarries;
  float _itemMovingspeed = 1.3f;

  // Those that still hang; the last one drops first.
  std::vector<Handle<ForestFindItem>> _activeBarries;
  Tween _shake;
};
