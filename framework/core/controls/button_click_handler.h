#pragma once

#include "engine/scene/object.h"
#include "engine/ui/button.h"
#include "framework/core/controls/control_handler.h"

namespace Mirel {

// Base of a component that handles the Button of its object. An override of OnCreate calls this one first.
class ButtonClickHandler : public ControlHandler {
 protected:
  void OnCreate() override {
    ControlHandler::OnCreate();
    button = Self().Get<Button>();
    button->Clicked.Add(*this, &ButtonClickHandler::OnButtonClick);
  }
  virtual void OnButtonClick() = 0;

  Handle<Button> button;
};

}  // namespace Mirel
