/*
 * Sets up the control of its object once, at creation. The Animator and the UiRect are both
 * optional, so a handler also works on an object that has neither.
 */
#include "framework/core/controls/control_handler.h"

#include "engine/animation/animator.h"
#include "engine/content/fields.h"
#include "framework/core/screen/rect_transform_utils.h"

namespace Mirel {

void ControlHandler::OnCreate() {
  if (const Handle<Animator> animator = Self().Find<Animator>()) animator->SetClock(Clock::Real);
  if (const Handle<UiRect> rect = Self().Find<UiRect>(); rect && center_pivot) RectTransformUtils::CenterPivot(*rect);
}

void ControlHandler::ListFields(Fields& fields) { fields.Optional("center_pivot", center_pivot); }

}  // namespace Mirel
