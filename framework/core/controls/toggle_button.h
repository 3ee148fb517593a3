#pragma once

#include "engine/scene/object.h"
#include "engine/ui/toggle.h"
#include "framework/core/controls/control_handler.h"

namespace Mirel {

// Base of a component that handles the Toggle of its object. An override of OnCreate calls this one first.
class ToggleButton : public ControlHandler {
 protected:
  void OnCreate() override {
    ControlHandler::OnCreate();
    toggle = Self().Get<Toggle>();
    toggle->Changed.Add(*this, &ToggleButton::OnValueChanged);
  }
  virtual void OnValueChanged(bool val) = 0;
  // A change reaches OnValueChanged as a click would.
  void SetToggle(bool param) { toggle->SetOn(param); }

  Handle<Toggle> toggle;
};

}  // namespace Mirel
