#pragma once

#include "engine/base/event.h"
#include "framework/core/controls/pointer_click_base.h"

class Animator;

namespace RateMePlugin {

// The dialog's rate button, which wakes when a star is pressed. Fields: `animator`, which runs from then on;
// `ignoreStars`, for a button that is always awake and rates positively.
class RateButtonScript : public Mirel::PointerClickBase {
 public:
  static Event<>& OnRateClicked();

  void Click() override;
  void ListFields(Fields& fields) override;

 private:
  void OnSwitchedOn() override;
  void OnSwitchedOff() override;
  void SetAwake(bool awake);

  Handle<Animator> animator;
  bool ignoreStars = false;
};

}  // namespace RateMePlugin
