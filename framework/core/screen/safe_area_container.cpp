/*
 * Turns the safe area into anchors, as shares of the screen, and sets them again when those shares
 * change.
 */
#include "framework/core/screen/safe_area_container.h"

#include "engine/base/log.h"
#include "engine/content/fields.h"
#include "engine/draw/display.h"
#include "engine/ui/ui_rect.h"

namespace Mirel::Utility {
namespace {

// On a screen 2000 pixels high, a safe area that starts at y = 100 gives a share of 0.05.
Rect SafeShares() { return {Display::SafeArea().min / Display::Size(), Display::SafeArea().max / Display::Size()}; }

}  // namespace

Rect SafeAreaContainer::SafeArea() { return Display::SafeArea(); }

void SafeAreaContainer::Refresh(UiRect& rect, bool ignoreX, bool ignoreY) {
  const Rect safe = SafeShares();
  // An ignored axis gets the anchors 0 and 1, the whole extent.
  rect.SetAnchors(
      {{ignoreX ? 0 : safe.min.x, ignoreY ? 0 : safe.min.y}, {ignoreX ? 1 : safe.max.x, ignoreY ? 1 : safe.max.y}});
}

void SafeAreaContainer::Refresh() {
  // Called on every update, so anchors are written only on a change; anchors set elsewhere stay
  // until then.
  if (!_container || _lastShares == SafeShares()) return;
  _lastShares = SafeShares();
  Refresh(*_container, _ignoreX, _ignoreY);
}

void SafeAreaContainer::ListFields(Fields& fields) {
  fields.Optional("ignoreX", _ignoreX);
  fields.Optional("ignoreY", _ignoreY);
}

void SafeAreaContainer::OnCreate() {
  _container = Self().Find<UiRect>();
  if (!_container) Log::Error("Cannot apply safe area - no RectTransform found on {}", Self().Name());
  Refresh();
}

}  // namespace Mirel::Utility
