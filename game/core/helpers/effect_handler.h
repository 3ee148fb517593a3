#pragma once

#include "engine/base/event.h"
#include "engine/content/wired_event.h"

// Turns touches on its object's collider into events that the scene wires up.
// Fields: `mousePress`, `mouseDrag`, `mouseRelease`.
class EffectHandler : public Component {
 public:
  // For listeners in code.
  Event<> mousePress;

  void ListFields(Fields& fields) override;

 private:
  void OnPress() override {
    _mousePress.Raise();
    mousePress.Raise();
  }
  void OnDrag() override { _mouseDrag.Raise(); }
  void OnRelease() override { _mouseRelease.Raise(); }

  WiredEvent _mousePress;
  WiredEvent _mouseDrag;
  WiredEvent _mouseRelease;
};
