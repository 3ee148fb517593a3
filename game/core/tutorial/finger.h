#pragma once

#include <string_view>

#include "engine/base/enum.h"
#include "engine/scene/component.h"

class Animator;

namespace Mirel_Tutorials {

// Each but None is the name of a clip of the finger.
// clang-format off
BOOST_DEFINE_ENUM_CLASS(FingerAnimations,
                        Tap_Down, Tap, Tap_Up, Tap_Down_Idle, Idle, Zoom_In, Zoom_Out, Double_Tap, Tap_Scaling,
                        Point_Up, Point_Down, Point_Left, Point_Right, Swipe_Up, Swipe_Down, Swipe_Left, Swipe_Right,
                        Swipe_Up_Stationary, Swipe_Down_Stationary, Swipe_Left_Stationary, Swipe_Right_Stationary,
                        Twist_ClockWise, Twist_AntiClockWise, Shake, Clean, Wipe, None)
// clang-format on

// The hand that a tutorial plays on. Fields: `skeleton`, its animator.
class Finger : public Component {
 public:
  // It is free in the pool.
  bool IsAvaliable() const { return _avaliable; }
  void Ocupy() { _avaliable = false; }
  // Also puts it upright again.
  void Release();

  void Show();
  void Hide();
  // Freezes its animation, and lets it go on.
  void Pause();
  void Resume();

  // Plays `anim`, and then `anim2` if there is one; `loop` is for the last of them.
  void SetAnimation(FingerAnimations anim, FingerAnimations anim2, bool loop);
  void SetAnimation(std::string_view anim, std::string_view anim2, bool loop);
  float AnimLength(FingerAnimations anim) const;

  void ListFields(Fields& fields) override;

 private:
  Handle<Animator> _skeleton;
  bool _avaliable = true;
};

}  // namespace Mirel_Tutorials
