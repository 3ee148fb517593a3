#pragma once

#include "engine/scene/component.h"
#include "framework/core/views/ordered_views_manager.h"

namespace RateMePlugin {

// The dialog's veil, with its own Image, which fades in. It is an ordered view, and starts the voice. Field: `order`.
class PanelScript : public Component, public Mirel::IOrderedView {
 public:
  void OnVisibilityChanged(bool visible) override;
  void ListFields(Fields& fields) override;

 private:
  void OnSwitchedOn() override;
  void OnSwitchedOff() override;
  void OnUpdate() override;

  int order = 0;
};

}  // namespace RateMePlugin
