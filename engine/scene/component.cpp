/*
 * Hands switching and removal to Lifecycle. Before creation a switch only stores the flag, which
 * Create applies later.
 */
#include "engine/scene/component.h"

#include "engine/scene/lifecycle.h"

void Component::SetEnabled(bool enabled) {
  _enabled = enabled;
  if (_created) Lifecycle::Current().Refresh(*this);
}

void Component::Destroy() { Lifecycle::Current().Doom(*this); }

std::string Component::Describe() const { return Self().Path() + " (" + Tracked::Describe() + ")"; }
