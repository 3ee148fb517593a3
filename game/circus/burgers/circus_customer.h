#pragma once

#include "engine/scene/component.h"

// A guest of the burger counter. Its animator has the flags "isWalking" and "takenFood", the trigger "happy" and the
// state "joy_2_foot".
class CircusCustomer : public Component {
 public:
  Object& FindHand() const;

  // Takes the point's position and scale.
  void StandAt(const Object& point);
  void Walk(Vec2 to, const Action& onArrival = {});
  // Rejoices over what it now holds, and then carries it to `exit`.
  void ReceiveOrder(Vec2 exit);

 private:
  // Returns its seconds.
  float PlayJoy();
};
