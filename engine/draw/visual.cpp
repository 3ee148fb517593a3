/*
 * Offers one colour as two fields, the second its alpha alone.
 */
#include "engine/draw/visual.h"

#include "engine/content/fields.h"

void Visual::ListFields(Fields& fields) {
  fields.Optional("color", _color);
  fields.Optional("alpha", _color.a);
}
