/*
 * Flips a state on each click and switches its two marks to match; SetOn raises Changed only if
 * the state differs.
 */
#include "engine/ui/toggle.h"

#include "engine/content/fields.h"

void Toggle::SetOn(bool on) {
  if (on == _on) return;
  SetOnQuietly(on);
  Changed.Raise(on);
}

void Toggle::SetOnQuietly(bool on) {
  _on = on;
  if (_onMark) _onMark->SetOn(on);
  if (_offMark) _offMark->SetOn(!on);
}

void Toggle::Click() {
  SetOn(!_on);
  Button::Click();
}

void Toggle::ListFields(Fields& fields) {
  Button::ListFields(fields);
  fields.Optional("on", _on);
  fields.Optional("onMark", _onMark);
  fields.Optional("offMark", _offMark);
}
