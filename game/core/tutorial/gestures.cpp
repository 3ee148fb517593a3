/*
 * Turns each gesture into a starting point and a motion, a function that the base class keeps and
 * calls when the step is played. Gestures on the spot loop a clip and take their cycle length from
 * an animation, while drags, swipes between places and holds build their own tween. A motion runs
 * once per play and its tween then repeats, so whatever must happen anew in each cycle goes into
 * `_onStepComplete`.
 */
#include "game/core/tutorial/gestures.h"

#include "engine/base/log.h"
#include "engine/scene/object.h"

using Mirel_Tutorials::Directions;
using Mirel_Tutorials::Finger;
using Mirel_Tutorials::Place;
using Anim = Mirel_Tutorials::FingerAnimations;

namespace {

constexpr float kLongestHold = 1000;

void Press(Finger& finger) { finger.SetAnimation(Anim::Tap_Down, Anim::Tap_Down_Idle, false); }
void PressAndHold(Finger& finger) { finger.SetAnimation(Anim::Tap_Down, Anim::Tap_Down_Idle, true); }

// The points are captured by copy, because the motion outlives the constructor call that made it.
auto DragMotion(const std::vector<Vec2>& points, float duration, PathShape shape) {
  return [=](Owner& owner, Finger& finger, Ease ease) {
    finger.SetAnimation(Anim::Tap_Down_Idle, Anim::None, true);
    return owner.MoveAlong(finger, points, duration, shape).Ease(ease);
  };
}

// A cycle is the path with a wait before and after it: if Tap_Down lasts 0.2 and `duration` is
// 1.2, it takes 1.6. The lift hangs on the move and not on the sequence, so the hand opens on
// arrival and has the last wait to show it.
auto DragNDropMotion(const std::vector<Vec2>& points, float duration, PathShape shape) {
  return [=](Owner& owner, Finger& finger, Ease ease) {
    Press(finger);
    const float pressTime = finger.AnimLength(Anim::Tap_Down);
    const auto lift = [&finger] { finger.SetAnimation(Anim::Tap_Up, Anim::Idle, false); };
    return owner.StartSequence()
        .ThenWait(pressTime)
        .Then(owner.MoveAlong(finger, points, duration, shape).Ease(ease).OnComplete(lift))
        .ThenWait(pressTime);
  };
}

// The longer axis decides, and a tie counts as horizontal: (3, -4) swipes down, (2, 2) swipes
// right, and so does (0, 0).
Anim SwipeAnimation(Vec2 way) {
  if (std::abs(way.y) > std::abs(way.x)) return way.y < 0 ? Anim::Swipe_Down_Stationary : Anim::Swipe_Up_Stationary;
  return way.x < 0 ? Anim::Swipe_Left_Stationary : Anim::Swipe_Right_Stationary;
}

// The time comes from the Swipe_Up animation whatever the direction or distance, so a longer way
// is covered faster.
auto SwipeMotion(Vec2 start, Vec2 end) {
  return [=](Owner& owner, Finger& finger, Ease ease) {
    finger.SetAnimation(SwipeAnimation(end - start), Anim::None, true);
    return owner.MoveTo(finger, end, finger.AnimLength(Anim::Swipe_Up)).Ease(ease);
  };
}

// This tween moves nothing and just measures the time, which is why the ease goes unused.
auto HoldMotion(float duration) {
  return [=](Owner& owner, Finger& finger, Ease) {
    PressAndHold(finger);
    Log::Info("{}", duration);
    return owner.Animate(0, 1, duration);
  };
}

}  // namespace

Tap::Tap(Place place, bool scaleWhileTap)
    : TutorialPrimitiveBase(place, EnumName(scaleWhileTap ? Anim::Tap_Scaling : Anim::Tap), Anim::Tap) {}

Drag::Drag(Place start, Place end, float duration) : Drag(std::vector{start.position, end.position}, duration) {}

// An empty path throws std::out_of_range from `at(0)`, when the gesture is made and not when it is
// played.
Drag::Drag(std::vector<Vec2> positions, float duration, PathShape shape)
    : TutorialPrimitiveBase(positions.at(0), DragMotion(positions, duration, shape)) {}

DragNDrop::DragNDrop(Place start, Place end, float duration)
    : DragNDrop(std::vector{start.position, end.position}, duration) {}

DragNDrop::DragNDrop(std::vector<Vec2> points, float duration, PathShape shape)
    : TutorialPrimitiveBase(points.at(0), DragNDropMotion(points, duration, shape)) {
  // The motion's own press happens once, so the hand, which the lift has opened, is pressed again
  // here for the next cycle.
  _onStepComplete = Press;
  _pausesTween = true;
}

Swipe::Swipe(Place place, Directions direction)
    : TutorialPrimitiveBase(place, "Swipe_" + EnumName(direction), Anim::Swipe_Up) {
  _pausesTween = true;
}

Swipe::Swipe(Place start, Place end) : TutorialPrimitiveBase(start, SwipeMotion(start.position, end.position)) {
  // Without this the finger would go on sliding during a pause, with its hand frozen.
  _pausesTween = true;
}

Point::Point(Place place, Directions direction)
    : TutorialPrimitiveBase(place, "Point_" + EnumName(direction), Anim::Point_Up) {}

Shake::Shake(Place place) : TutorialPrimitiveBase(place, EnumName(Anim::Shake), Anim::Shake) {}

// The position is copied in every frame and so overrides the starting place. Once the object is
// gone, the finger stays where it was last put.
Shake& Shake::SetParent(Object& parent) {
  _onFrame = [followed = Handle<Object>(parent)](Finger& finger) {
    if (followed) finger.Self().SetPosition(followed->Position());
  };
  return *this;
}

DoubleTap::DoubleTap(Place place) : TutorialPrimitiveBase(place, EnumName(Anim::Double_Tap), Anim::Double_Tap) {}

Twist::Twist(Place place, RotationType rotationType)
    : TutorialPrimitiveBase(place, "Twist_" + EnumName(rotationType), Anim::Twist_ClockWise) {}

Wipe::Wipe(Place place) : TutorialPrimitiveBase(place, EnumName(Anim::Wipe), Anim::Wipe) {}

// A negative duration becomes 1000, while 0 is kept as it is.
TapNHold::TapNHold(Place place, float duration)
    : TutorialPrimitiveBase(place, HoldMotion(duration < 0 ? kLongestHold : duration)) {
  _onStepComplete = PressAndHold;
}

Zoom::Zoom(Place place, ZoomType zoomType) : TutorialPrimitiveBase(place, "Zoom_" + EnumName(zoomType), Anim::Zoom_In) {
  _onStepComplete = [](Finger&) { Log::Info("Step Complete"); };
}
