#pragma once

#include <optional>

#include "framework/core/base/interface_handle.h"

namespace Mirel {

// Implemented by a component or another Tracked thing, which removes itself when it is switched off.
class IOrderedView {
 public:
  virtual ~IOrderedView() = default;

  virtual void OnVisibilityChanged(bool visible) = 0;
  // Of equal views, only one is in the stack.
  virtual bool Equals(const IOrderedView& other) const { return this == &other; }
};

// Of the views that want the top of the screen, only those of the highest order are visible, and none is while a
// full-screen advertisement shows.
namespace OrderedViewsManager {

struct ViewNode {
  int order = 0;
  InterfaceHandle<IOrderedView> value;

  bool operator==(const ViewNode&) const = default;
};

// Adds a view, or moves it. Order 0 means just above the top.
void AddView(InterfaceHandle<IOrderedView> view, int order = 0);
// The view is not told: it hides itself.
void RemoveView(InterfaceHandle<IOrderedView> view);

void SetVisibility(bool visible);
// Tells the views their visibility; if `simple`, only those of the two highest orders.
void Refresh(bool simple = false);

// The bottom and the top of the stack.
std::optional<ViewNode> first();
std::optional<ViewNode> last();

}  // namespace OrderedViewsManager
}  // namespace Mirel
