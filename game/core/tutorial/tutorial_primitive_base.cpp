/*
 * Stores the settings of one gesture and, when the tutorial plays it, turns them into a running
 * tween. The setters change the gesture in place and return it as the base class, so a call that
 * only a derived gesture has must come first in a chain.
 */
#include "game/core/tutorial/tutorial_primitive_base.h"

#include "engine/scene/object.h"

namespace Mirel_Tutorials {

Place::Place(const Object& object) : position(object.Position()) {}

TutorialPrimitiveBase::TutorialPrimitiveBase(Place place, std::string clip, FingerAnimations timedBy)
    : TutorialPrimitiveBase(place, [clip = std::move(clip), timedBy](Owner& owner, Finger& finger, Ease) {
        finger.SetAnimation(clip, "", true);
        return owner.Animate(0, 1, finger.AnimLength(timedBy));
      }) {}

TutorialPrimitiveBase& TutorialPrimitiveBase::SetLoops(int cycles, Repeat loopType) {
  _loops = cycles;
  _loopType = loopType;
  return *this;
}

TutorialPrimitiveBase& TutorialPrimitiveBase::SetEase(Ease ease) {
  _ease = ease;
  return *this;
}

TutorialPrimitiveBase& TutorialPrimitiveBase::OnUpdate(Action action) {
  _onUpdateCallbacks.push_back(std::move(action));
  return *this;
}

TutorialPrimitiveBase& TutorialPrimitiveBase::OnComplete(Action action) {
  _onCompleteCallbacks.push_back(std::move(action));
  return *this;
}

// The finger is placed before the motion starts, since a motion such as a swipe names only its
// end. The cycle hook holds its own copy of the action and a handle to the finger, and skips the
// action if the finger is gone.
Tween TutorialPrimitiveBase::Play(Owner& owner, Finger& finger) const {
  finger.Show();
  finger.Self().SetPosition(_start);
  Tween tween = _motion(owner, finger, _ease).Loops(_loops, _loopType);
  if (_onStepComplete) {
    tween.OnCycle([action = _onStepComplete, held = Handle<Finger>(finger)] {
      if (held) action(*held);
    });
  }
  return tween;
}

}  // namespace Mirel_Tutorials
