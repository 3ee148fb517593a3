#pragma once

#include "engine/scene/component.h"

struct CircusSorterOrder;

// Shows any order as a finished dish. The children of its groups "buns", "sauce" and "ingridients" are the parts of all
// dishes, named as CircusSorterOrder::PartName names them.
class CircusFoodPicture : public Component {
 public:
  void LoadOrder(const CircusSorterOrder& order);
  // Moves the dish up, or down, and leaves the object and its other children where they are.
  void Lift(float height, float seconds);
};
