#pragma once

#include <vector>

#include "engine/scene/object.h"

// A chair, and the start point from which its guest comes. A chair's name says whether it is taken, and on which side
// of its table it stands; a start point's name says on which side of the screen it lies.
class Seat {
 public:
  Seat() = default;
  // Takes the chair, and chooses the nearest start point. Throws if the chair is taken.
  Seat(Object& chair, const std::vector<Handle<Object>>& startPoints);

  static bool IsFree(Handle<Object> chair);
  void Release();

  Vec2 StartPoint() const { return _startPoint->Position(); }
  Vec2 FinalPoint() const { return _chair->Position(); }
  Vec2 TrayPoint() const { return _chair->Child("Tray_Point").Position(); }
  // Whether whoever sits here, facing the table, looks towards the start point.
  bool FacesStartPoint() const;

 private:
  Handle<Object> _chair;
  Handle<Object> _startPoint;
};
