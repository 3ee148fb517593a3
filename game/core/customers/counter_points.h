#pragma once

#include "engine/scene/object.h"

// Where a counter's customers come from, stand and go. Copies share the one place at the counter.
class CounterPoints {
 public:
  CounterPoints() = default;
  // Its children are "Start_point", "Final_point" and "End_point".
  explicit CounterPoints(const Object& holder);

  Vec2 StartPoint() const { return _startPoint->Position(); }
  Vec2 FinalPoint() const { return _finalPoint->Position(); }
  Vec2 EndPoint() const { return _endPoint->Position(); }

  bool IsFinalPointAvailable() const;
  // Throws if somebody has it.
  void TakeFinalPoint();
  void FreeFinalPoint();

 private:
  Handle<Object> _startPoint;
  Handle<Object> _finalPoint;
  Handle<Object> _endPoint;
};
