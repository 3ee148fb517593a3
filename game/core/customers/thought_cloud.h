#pragma once

#include <vector>

#include "engine/scene/component.h"

// A cloud that puffs up above a head. Its three children are sprites: the main cloud, the middle one and the small one.
// It starts hidden. What is thought of lies elsewhere, and is the game's to show.
class ThoughtCloud : public Component {
 public:
  // From the small one up, each over `secondsEach`.
  void Show(float secondsEach);
  // After a pause, in which the thought can fade first.
  void Hide(Clock pauseClock = Clock::Game);

 private:
  void OnCreate() override;

  void Vanish();
  Vec2 FullScale(const Object& puff) const;

  std::vector<Vec2> _fullScales;
};
