#pragma once

#include "engine/scene/component.h"

namespace Mirel {

// What the handlers of buttons and toggles share: their control is animated about its centre, also in a pause.
// Fields: `center_pivot` (true).
class ControlHandler : public Component {
 public:
  void ListFields(Fields& fields) override;

 protected:
  void OnCreate() override;

 private:
  bool center_pivot = true;
};

}  // namespace Mirel
