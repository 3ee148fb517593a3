/*
 * Turns the object's own switching into entries in the view stack, and the stack's calls back into
 * switching.
 */
#include "framework/core/views/ordered_game_object.h"

#include "engine/content/fields.h"

namespace Mirel {

void OrderedGameObject::OnVisibilityChanged(bool visible) {
  // Without the flag, being hidden by the stack would also take the view out of it. It is cleared
  // before the events, so switching done by their handlers counts as the game's.
  _ignoreNext = true;
  Self().SetOn(visible);
  _ignoreNext = false;
  (visible ? _onShown : _onHide).Raise();
}

void OrderedGameObject::ListFields(Fields& fields) {
  fields.Optional("order", _order);
  fields.Optional("OnShown", _onShown);
  fields.Optional("OnHide", _onHide);
}

void OrderedGameObject::OnSwitchedOn() {
  if (!_ignoreNext) OrderedViewsManager::AddView(*this, _order);
}

void OrderedGameObject::OnSwitchedOff() {
  if (!_ignoreNext) OrderedViewsManager::RemoveView(*this);
}

// A view hidden by the stack is still an entry in it, so it has to be removed here as well.
void OrderedGameObject::OnDestroy() { OrderedViewsManager::RemoveView(*this); }

}  // namespace Mirel
