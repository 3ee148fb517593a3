#pragma once

#include "engine/base/event.h"
#include "engine/scene/component.h"

namespace RateMePlugin {

// One star of the dialog, with its own Image. A press lights it and the stars to its left. Field: `positive`.
class StarScript : public Component {
 public:
  // With the pressed star's `positive` and its x.
  static Event<bool, float>& OnStarClicked();

  void ListFields(Fields& fields) override;

 private:
  void OnCreate() override;
  void OnSwitchedOn() override;
  void OnSwitchedOff() override { OnStarClicked().RemoveAll(*this); }
  void CheckIfActive(bool isPositive, float x);

  bool positive = false;
};

}  // namespace RateMePlugin
