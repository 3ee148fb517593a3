#pragma once

#include "engine/content/fields.h"
#include "framework/core/controls/button_click_handler.h"
#include "framework/core/pause/pause_manager.h"

namespace Mirel {

// Fields: `pause`, the state that a click sets (false), and those of ControlHandler.
class PauseButton : public ButtonClickHandler {
 public:
  void ListFields(Fields& fields) override {
    ButtonClickHandler::ListFields(fields);
    fields.Optional("pause", pause);
  }

 private:
  void OnButtonClick() override { PauseManager::SetPause(pause); }

  bool pause = false;
};

class PauseToggleButton : public ButtonClickHandler {
 private:
  void OnButtonClick() override { PauseManager::TogglePause(); }
};

}  // namespace Mirel
