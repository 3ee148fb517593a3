/*
 * Swaps the rectangle that Alignment places by, and leaves the rest to it.
 */
#include "framework/core/screen/safe_area_alignment.h"

#include "engine/content/fields.h"
#include "engine/draw/camera.h"
#include "engine/draw/display.h"

namespace Mirel::Utility {

void SafeAreaAlignment::ListFields(Fields& fields) {
  Alignment::ListFields(fields);
  fields.Optional("relativeSafeArea", _relativeSafeArea);
}

Rect SafeAreaAlignment::View(const Camera& camera) const {
  // The safe area is in screen coordinates; the camera's inverse mapping brings it into the world.
  return _relativeSafeArea ? camera.WorldToScreen().Inverse() * Display::SafeArea() : camera.View();
}

}  // namespace Mirel::Utility
