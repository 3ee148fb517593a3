#pragma once

#include <vector>

#include "game/core/tutorial/tutorial_primitive_base.h"

namespace Mirel_Tutorials {
BOOST_DEFINE_ENUM_CLASS(Directions, Up, Down, Left, Right)
}  // namespace Mirel_Tutorials

BOOST_DEFINE_ENUM_CLASS(RotationType, ClockWise, CounterClockWise)
BOOST_DEFINE_ENUM_CLASS(ZoomType, In, Out)

// The steps of a FingerTutorial. A Place is a point, an object, a component or a handle to one.

struct Tap : Mirel_Tutorials::TutorialPrimitiveBase {
  // With `scaleWhileTap` the hand swells and shrinks more.
  explicit Tap(Mirel_Tutorials::Place place, bool scaleWhileTap = false);
};

// The finger stays pressed along a path, which must have a point.
struct Drag : Mirel_Tutorials::TutorialPrimitiveBase {
  Drag(Mirel_Tutorials::Place start, Mirel_Tutorials::Place end, float duration);
  Drag(std::vector<Vec2> positions, float duration, PathShape shape = PathShape::Straight);
};

// The finger presses, travels the path in `duration`, and lifts.
struct DragNDrop : Mirel_Tutorials::TutorialPrimitiveBase {
  DragNDrop(Mirel_Tutorials::Place start, Mirel_Tutorials::Place end, float duration);
  DragNDrop(std::vector<Vec2> points, float duration, PathShape shape = PathShape::Straight);
};

struct Swipe : Mirel_Tutorials::TutorialPrimitiveBase {
  // On the spot, or from one place to another.
  Swipe(Mirel_Tutorials::Place place, Mirel_Tutorials::Directions direction);
  Swipe(Mirel_Tutorials::Place start, Mirel_Tutorials::Place end);
};

struct Point : Mirel_Tutorials::TutorialPrimitiveBase {
  Point(Mirel_Tutorials::Place place, Mirel_Tutorials::Directions direction);
};

struct Shake : Mirel_Tutorials::TutorialPrimitiveBase {
  explicit Shake(Mirel_Tutorials::Place place);
  // The finger follows that object.
  Shake& SetParent(Object& parent);
};

struct DoubleTap : Mirel_Tutorials::TutorialPrimitiveBase {
  explicit DoubleTap(Mirel_Tutorials::Place place);
};

struct Twist : Mirel_Tutorials::TutorialPrimitiveBase {
  Twist(Mirel_Tutorials::Place place, RotationType rotationType);
};

struct Wipe : Mirel_Tutorials::TutorialPrimitiveBase {
  explicit Wipe(Mirel_Tutorials::Place place);
};

// Every cycle begins with a new press. A negative duration holds for as good as ever.
struct TapNHold : Mirel_Tutorials::TutorialPrimitiveBase {
  TapNHold(Mirel_Tutorials::Place place, float duration);
};

struct Zoom : Mirel_Tutorials::TutorialPrimitiveBase {
  Zoom(Mirel_Tutorials::Place place, ZoomType zoomType);
};
