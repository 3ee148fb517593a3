/*
 * Raises the wired event before the base class handles the click, and reports a scale of 0.92
 * while the button is held.
 */
#include "engine/ui/button.h"

#include "engine/content/fields.h"

namespace {

constexpr float kHeldScale = 0.92f;

}  // namespace

void Button::Click() {
  _onClick.Raise();
  Pressable::Click();
}

float Button::Squeeze() const { return _feedback && IsHeld() ? kHeldScale : 1; }

void Button::ListFields(Fields& fields) {
  Pressable::ListFields(fields);
  fields.Optional("onClick", _onClick);
  fields.Optional("feedback", _feedback);
}
