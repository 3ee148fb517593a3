#pragma once

#include <string_view>

#include "engine/scene/component.h"

// Carries the growing ice cream along the bar. Its first child, "IceCream", holds a group of variants for each layer;
// its second child is the ice cream's place. There is only one ice cream, which each customer borrows.
class IceCreamStand : public Component {
 public:
  // Gives up any earlier slide. Returns the seconds that it takes.
  float SlideTo(float x);
  // The layer of that name grows in its place.
  void DisplayComponentOnStand(std::string_view part, float seconds);

  // The ice cream flies into the hand, and the stand goes back to where the next wafer will be seen.
  void GiveTo(Object& hand);
  // Empty again.
  void ReturnIceCreamToPool();
  bool HasIceCream() const;

 private:
  void OnCreate() override;

  Handle<Object> _iceCream;
  Handle<Object> _home;
  float _startX = 0;
  Tween _slide;
};
