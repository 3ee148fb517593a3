/*
 * Adds the switch for touches to the fields of Visual.
 */
#include "engine/ui/opacity.h"

#include "engine/content/fields.h"

void Opacity::ListFields(Fields& fields) {
  Visual::ListFields(fields);
  fields.Optional("takesTouches", _takesTouches);
}
