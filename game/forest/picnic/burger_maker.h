#pragma once

#include "game/forest/picnic/forest_feeding_item.h"
#include "game/forest/picnic/forest_food_maker.h"

// A button on a basket: the lid above it opens, and a burger rises and flies to the tray.
// The lid is the basket's child of the button's name followed by "cap".
class BurgerMaker : public ForestFoodMaker {
 private:
  std::string_view Kind() const override { return ForestFeedingItem::kFood; }
  void Send(ForestFeedingItem& burger, const Object& place, float flightTime, Action land) override;

  void TurnLid(float degrees);

  Tween _lidTurn;
};
