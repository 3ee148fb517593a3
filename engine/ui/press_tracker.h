#pragma once

#include "engine/ui/pressable.h"

// Follows the pointer from its press on an interface element to its release. Internal to the engine.
class PressTracker {
 public:
  // Whether an element took a press in this frame.
  bool Deliver();

 private:
  void Begin(Pressable& target);
  void Hold(bool first);
  void End(bool mayClick);
  void HandOverToScrollView();

  Handle<Pressable> _held;
  Vec2 _pressedAt{};
};
