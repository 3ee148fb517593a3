#pragma once

#include <string>
#include <vector>

#include "engine/scene/object.h"

// An event whose listeners a content file sets: `onClick: {calls: [{on: menu, do: OpenMap}, {on: .., do: SwitchOff}]}`.
// `do` is SwitchOn or SwitchOff for the object, or a Command of one of its components.
class WiredEvent {
 public:
  void ListFields(Fields& fields);
  void Raise() const;

 private:
  struct Call {
    void ListFields(Fields& fields);
    Action Resolve() const;

    Handle<Object> target;
    std::string command;
  };

  std::vector<Call> _calls;
};
