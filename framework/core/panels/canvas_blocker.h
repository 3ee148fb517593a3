#pragma once

#include "engine/base/event.h"
#include "framework/core/controls/pointer_click_base.h"

namespace Mirel {

// Blocks its object's rectangle, and tells anyone who listens. No fields.
class CanvasBlocker : public PointerClickBase {
 public:
  // Any blocker has been switched on or off, or clicked.
  static Event<bool>& OnCanvasLocked();
  static Event<>& OnClick();

  void Click() override { OnClick().Raise(); }

 private:
  void OnSwitchedOn() override { OnCanvasLocked().Raise(true); }
  void OnSwitchedOff() override { OnCanvasLocked().Raise(false); }
};

}  // namespace Mirel
