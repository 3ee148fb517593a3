#pragma once

#include "engine/content/fields.h"

namespace Mirel {

// Turns its object by the same angle in every frame, also in a pause. Fields: `current_speed`, degrees a frame (1).
class EndlessRotation : public Component {
 public:
  float speed() const { return current_speed; }
  void SetSpeed(float degreesAFrame) { current_speed = degreesAFrame; }

  void ListFields(Fields& fields) override { fields.Optional("current_speed", current_speed); }

 private:
  void OnUpdate() override { Self().SetLocalTurn(WrapDegrees(Self().LocalTurn() + current_speed)); }

  float current_speed = 1;
};

}  // namespace Mirel
