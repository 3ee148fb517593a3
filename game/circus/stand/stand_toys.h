#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "game/core/helpers/random_list.h"

// A big wheel that a tap stops and starts. The children of its child "Cabins" hang upright.
class StandBigWheel : public Component {
 public:
  void OnPress() override { _isMovingWheel = !_isMovingWheel; }

 private:
  void OnUpdate() override { MoveWheel(); }
  void MoveWheel();

  bool _isMovingWheel = true;
};

// A sprite that takes another colour at every tap. Fields: `colors`.
class ClownsThroat : public Component {
 public:
  void OnPress() override;
  void ListFields(Fields& fields) override;

 private:
  void OnCreate() override { _throatColors = Extensions::RandomList<Color>(_colors); }

  std::vector<Color> _colors;
  Extensions::RandomList<Color> _throatColors;
};
