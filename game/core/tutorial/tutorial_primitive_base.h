#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "game/core/tutorial/finger.h"

namespace Mirel_Tutorials {

// Where a gesture is shown: a point of the world, or where an object is now. A later move of it is not followed.
struct Place {
  Place(Vec2 point) : position(point) {}
  Place(float x, float y) : position(x, y) {}
  Place(const Object& object);
  Place(const Component& component) : Place(component.Self()) {}
  template <class T>
  Place(Handle<T> handle) : Place(*handle) {}

  Vec2 position;
};

// One gesture of a tutorial, as a value: pass and keep it as this class. The gestures of gestures.h differ only in
// their constructors, and the tutorial that plays one owns what runs.
class TutorialPrimitiveBase {
 public:
  // kForever repeats it without end; 0 is one cycle.
  TutorialPrimitiveBase& SetLoops(int cycles, Repeat loopType = Repeat::Restart);
  // Linear unless set.
  TutorialPrimitiveBase& SetEase(Ease ease);
  // Every frame while it plays, and after its last cycle.
  TutorialPrimitiveBase& OnUpdate(Action action);
  TutorialPrimitiveBase& OnComplete(Action action);

 protected:
  // Sets the finger's animation, and starts the tween of one cycle.
  using Motion = std::function<Tween(Owner& owner, Finger& finger, Ease ease)>;

  TutorialPrimitiveBase(Place start, Motion motion) : _start(start.position), _motion(std::move(motion)) {}
  // A gesture on the spot that loops one clip; a cycle lasts as long as the clip `timedBy`.
  TutorialPrimitiveBase(Place place, std::string clip, FingerAnimations timedBy);

  // After every cycle.
  std::function<void(Finger&)> _onStepComplete;
  // Every frame, before the update callbacks.
  std::function<void(Finger&)> _onFrame;
  // Otherwise a pause freezes only the finger's animation, and the cycles go on.
  bool _pausesTween = false;

 private:
  friend class FingerTutorial;

  // The tween has its loops, and is left for the tutorial to attach OnUpdate and OnComplete to.
  Tween Play(Owner& owner, Finger& finger) const;

  Vec2 _start;
  Motion _motion;
  int _loops = 1;
  Repeat _loopType = Repeat::Restart;
  Ease _ease = Ease::Linear;
  std::vector<Action> _onUpdateCallbacks;
  std::vector<Action> _onCompleteCallbacks;
};

}  // namespace Mirel_Tutorials
