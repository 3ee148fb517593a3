/*
 * Makes all three touch events optional, so a scene wires only those it needs.
 */
#include "game/core/helpers/effect_handler.h"

#include "engine/content/fields.h"

void EffectHandler::ListFields(Fields& fields) {
  fields.Optional("mousePress", _mousePress);
  fields.Optional("mouseDrag", _mouseDrag);
  fields.Optional("mouseRelease", _mouseRelease);
}
