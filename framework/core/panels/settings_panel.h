#pragma once

#include "framework/core/panels/dialogue_panel.h"

namespace Mirel {

// The dialogue panel that holds the settings' controls.
class SettingsPanel : public DialoguePanel {
 public:
  Event<bool>& OnSettingsShown() { return OnVisibleChanged; }
};

}  // namespace Mirel
