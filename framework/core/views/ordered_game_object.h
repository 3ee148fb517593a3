#pragma once

#include "engine/content/wired_event.h"
#include "framework/core/views/ordered_views_manager.h"

namespace Mirel {

// Puts its object into the ordered view stack when the game switches it on; the stack then shows and hides it.
// Fields: `order` (0), and the WiredEvents `OnShown` and `OnHide`.
class OrderedGameObject : public Component, public IOrderedView {
 public:
  void OnVisibilityChanged(bool visible) override;
  void ListFields(Fields& fields) override;

 private:
  void OnSwitchedOn() override;
  void OnSwitchedOff() override;
  void OnDestroy() override;

  int _order = 0;
  // The stack is doing the switching, and not the game.
  bool _ignoreNext = false;
  WiredEvent _onShown;
  WiredEvent _onHide;
};

}  // namespace Mirel
