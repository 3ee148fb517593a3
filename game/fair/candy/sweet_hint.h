#pragma once

#include "game/core/tutorial/finger_tutorial.h"

// Makes the wanted button pulse, and taps it with the finger whenever the screen has been left alone for a while.
class SweetHint : public Owner {
 public:
  void PointAt(Object& button);
  void Stop();
  // Hides the finger, and begins the wait anew.
  void NoteTouch();

 private:
  Handle<Object> _button;
  Vec2 _restScale{};
  Tween _tipsTween;
  Mirel_Tutorials::FingerTutorial _tipFinger;
};
