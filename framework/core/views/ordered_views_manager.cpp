/*
 * Keeps the views in one list sorted by order, and tells them whether they are visible as the list
 * or the advertisement state changes. AddView settles the order and inserts; a change at the top,
 * through Insert or Delete, runs Refresh, which calls the views back. Those calls may add or
 * remove views while Refresh is still running, so it walks a copy and asks the live list again at
 * every step.
 */
#include "framework/core/views/ordered_views_manager.h"

#include <algorithm>
#include <vector>

#include "engine/base/text.h"
#include "engine/runtime.h"
#include "framework/outreach/ads_interop.h"

namespace Mirel::OrderedViewsManager {
namespace {

using Nodes = std::vector<ViewNode>;

struct Stack : Tracked {
  Stack() {
    AdsInterop::OnFullscreenAdVisibilityChanged().Add(*this, [](bool adVisible) { SetVisibility(!adVisible); });
  }

  // By rising order, and among equals the newest last.
  Nodes nodes;
  bool visible = true;
};

// Entries whose handle has gone empty are dropped on each access, so callers can dereference
// `value`.
Nodes& LiveNodes() {
  Nodes& nodes = Runtime::State<Stack>().nodes;
  std::erase_if(nodes, [](const ViewNode& node) { return !node.value; });
  return nodes;
}

std::optional<ViewNode> Find(const IOrderedView& view) {
  const Nodes& nodes = LiveNodes();
  const auto found = std::ranges::find_if(nodes, [&](const ViewNode& node) { return node.value->Equals(view); });
  return found == nodes.end() ? std::nullopt : std::optional(*found);
}

void Delete(const ViewNode& node) {
  // Read before the erase, after which another entry is the top. Removing a lower entry does not
  // change what the others show.
  const bool wasTop = last() == node;
  std::erase(LiveNodes(), node);
  if (wasTop) Refresh(true);
}

// A view that throws is dropped.
bool Tell(const ViewNode& node, bool visible) {
  const bool told = Utils::Attempt("Ordered View", [&] { node.value->OnVisibilityChanged(visible); });
  if (!told) Delete(node);
  return told;
}

// With the top at 5, order 0 becomes 6. With the top at INT32_MAX it takes the same order instead
// of overflowing, and both views show.
int EffectiveOrder(int order) {
  const std::optional<ViewNode> top = last();
  if (!top) return order == 0 ? 1 : order;
  if (order == 0) return top->order == INT32_MAX ? top->order : top->order + 1;
  return order == -1 ? 1 : order;
}

void Insert(const ViewNode& node) {
  Nodes& nodes = LiveNodes();
  // upper_bound puts the node behind its equals: into 1, 3, 3 a new 3 goes last and becomes the
  // top, while a 2 goes after the 1 and is only told to hide.
  nodes.insert(std::ranges::upper_bound(nodes, node.order, {}, &ViewNode::order), node);
  const ViewNode top = nodes.back();
  if (top == node) {
    Refresh(true);
    return;
  }
  const IOrderedView& topView = *top.value;
  Log::Info("Ordered Views: You added new View with low order and call hide. Your order: {} < top order: {} of {}",
            node.order, top.order, Text::TypeName(typeid(topView)));
  Tell(node, false);
}

}  // namespace

void AddView(InterfaceHandle<IOrderedView> view, int order) {
  if (!view) {
    Log::Error("Ordered Views: You trying add is NULL");
    return;
  }
  if (const std::optional<ViewNode> old = Find(*view)) {
    // With order 0, a view that already has the highest order stays as it is instead of climbing
    // by one at each call. With A at 1 and B at 2, adding A with 0 moves it to 3.
    if (old->order == (order == 0 ? last()->order : EffectiveOrder(order))) return;
    Delete(*old);
  }
  Insert({EffectiveOrder(order), view});
}

void RemoveView(InterfaceHandle<IOrderedView> view) {
  if (!view) {
    Log::Error("Ordered Views: You trying remove is NULL view");
    return;
  }
  if (const std::optional<ViewNode> node = Find(*view)) Delete(*node);
}

void SetVisibility(bool visible) {
  if (std::exchange(Runtime::State<Stack>().visible, visible) != visible) Refresh();
}

void Refresh(bool simple) {
  // A copy, because a view that is told may change the stack.
  const Nodes nodes = LiveNodes();
  std::optional<int> nextLower;
  for (auto node = nodes.rbegin(); node != nodes.rend(); ++node) {
    if (std::ranges::count(LiveNodes(), *node) == 0) continue;
    const bool allowed = Runtime::State<Stack>().visible;
    const bool visible = allowed && node->order == last()->order;
    // With orders 1, 2, 3, 3 a simple pass tells both 3s to show and the 2 to hide, and stops at
    // the 1. While the whole stack is hidden, the pass does not stop early.
    if (simple && allowed && !visible) {
      if (nextLower && nextLower != node->order) return;
      nextLower = node->order;
    }
    // Dropping a failed top view has already run a refresh of its own, so this older pass ends.
    if (!Tell(*node, visible)) return;
  }
}

std::optional<ViewNode> first() { return LiveNodes().empty() ? std::nullopt : std::optional(LiveNodes().front()); }

std::optional<ViewNode> last() { return LiveNodes().empty() ? std::nullopt : std::optional(LiveNodes().back()); }

}  // namespace Mirel::OrderedViewsManager
