/*
 * Keeps a list of object and command pairs read from content and runs them in file order when
 * raised.
 */
#include "engine/content/wired_event.h"

#include "engine/content/fields.h"

void WiredEvent::ListFields(Fields& fields) { fields.Optional("calls", _calls); }

void WiredEvent::Raise() const {
  for (const Call& call : _calls) {
    // Looked up anew at each raise, so a call that no longer resolves is passed over.
    if (const Action action = call.Resolve()) Guarded(*call.target, action);
  }
}

void WiredEvent::Call::ListFields(Fields& fields) {
  fields.Required("on", target);
  fields.Required("do", command);
  // TreeBuilder adds components before it reads fields, so a missing command can be told at load.
  fields.Check(bool(Resolve()), "no component of that object has the command \"" + command + "\"");
}

Action WiredEvent::Call::Resolve() const {
  if (!target) return {};
  if (command == "SwitchOn") return [object = target] { object->SetOn(true); };
  if (command == "SwitchOff") return [object = target] { object->SetOn(false); };
  for (const Handle<Component>& component : target->Components()) {
    if (Action action = component->Command(command)) return action;
  }
  return {};
}
