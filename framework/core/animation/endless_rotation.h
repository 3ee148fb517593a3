#pragma once

#include "engine/content/fields.h"

namespace Mirel {

// Turns its object by the same angle in every frame, also in a pause. Fields: `current_speed`, degrees a frame (1).
class EndlessRotation : public Component {
 public:
  float speed() const { return _currentSpeed; }
  void SetSpeed(float degreesAFrame) { _currentSpeed = degreesAFrame; }

  void ListFields(Fields& fields) override { fields.Optional("current_speed", _currentSpeed); }

 private:
  void OnUpdate() override { Self().SetLocalTurn(WrapDegrees(Self().LocalTurn() + _currentSpeed)); }

  float _currentSpeed = 1;
};

}  // namespace Mirel
