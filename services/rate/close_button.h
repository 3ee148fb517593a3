#pragma once

#include "engine/base/event.h"
#include "framework/core/controls/pointer_click_base.h"

namespace RateMePlugin {

// The dialog's close button. If no answer is awaited, it leads to the first scene.
class CloseButton : public Mirel::PointerClickBase {
 public:
  static Event<>& OnClose();

  void Click() override;
};

}  // namespace RateMePlugin
