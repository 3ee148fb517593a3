#include "framework/core/controls/control_handler.h"

#include "engine/animation/animator.h"
#include "engine/content/fields.h"
#include "engine/ui/ui_rect.h"

namespace Mirel {

void ControlHandler::OnCreate() {
  if (const Handle<Animator> animator = Self().Find<Animator>()) animator->SetClock(Clock::Real);
  if (const Handle<UiRect> rect = Self().Find<UiRect>(); rect && _centerPivot) rect->MovePivot(ShareOf(Align::Center));
}

void ControlHandler::ListFields(Fields& fields) { fields.Optional("center_pivot", _centerPivot); }

}  // namespace Mirel
