#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

// The sauce, then the name of one variant for each ordered group, such as "atomato".
using BarbecueOrder = std::vector<std::string>;

// The picture of an ordered skewer. Its children are "skewer", "Sauce" and then the ingredient groups, whose children
// are the variants, each with a "tick". A variant with a "2" in its name also covers the place of the next group.
class BarbecueOrderPicture : public Component {
 public:
  struct Look {
    float delay = 0;
    float skewerAlpha = 1;
    float foodAlpha = 1;
  };

  BarbecueOrder ChoiseFood(std::string sauce) const;

  void ShowFood(const BarbecueOrder& order, Look look);
  // Brings one entry of the order to its full colour, and ticks it off.
  void ShowIngredient(const std::string& entry);
  void HideFood();

 private:
  void FadeIn(Object& part, float alpha, float delay);
  Object& Variant(const std::string& entry) const;
};
