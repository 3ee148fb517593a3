/*
 * Keeps one pair of events in runtime state for all blockers, so listeners need no particular
 * blocker to subscribe.
 */
#include "framework/core/panels/canvas_blocker.h"

#include "engine/runtime.h"

namespace Mirel {
namespace {

struct BlockerEvents {
  Event<bool> locked;
  Event<> clicked;
};

}  // namespace

Event<bool>& CanvasBlocker::OnCanvasLocked() { return Runtime::State<BlockerEvents>().locked; }

Event<>& CanvasBlocker::OnClick() { return Runtime::State<BlockerEvents>().clicked; }

}  // namespace Mirel
