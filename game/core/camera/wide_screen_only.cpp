/*
 * Switches the direct children on or off every frame, so a changed aspect takes effect at once.
 */
#include "game/core/camera/wide_screen_only.h"

#include "engine/engine.h"

void WideScreenOnly::ListFields(Fields& fields) { fields.Required("leastAspect", _leastAspect); }

void WideScreenOnly::OnUpdate() {
  for (const Handle<Object>& child : Self().Children()) child->SetOn(Display::Aspect() >= _leastAspect);
}
