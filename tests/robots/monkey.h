#pragma once

#include <cstdint>

#include "engine/base/random.h"
#include "tools/harness/harness.h"

// Does what a toddler might: taps, drags, several fingers, Back, leaving and returning, turning the tablet.
// The same seed does the same again.
class Monkey {
 public:
  Monkey(Harness& game, std::uint32_t seed) : _game(game), _dice(seed) {}

  // One deed, which takes from a frame to a few seconds. It may leave a finger on the screen.
  void Act();
  void LiftFingers();

 private:
  void Tap();
  void Drum();
  void Drag();
  void Fumble();
  void Rest();
  void Leave();
  void Resize();
  void GoBack();
  // Lets the robot play on a little, so that the later stages of a game get their share.
  void BorrowTheRobot();

  // Mostly on something that can be touched.
  Vec2 Spot();

  Harness& _game;
  Dice _dice;
};
