/*
 * Reads the looks of the forest types from the scene's fields, and finds the catalogue from an
 * object below it.
 */
#include "game/forest/finder/forest_catalogue.h"

#include "engine/engine.h"

// The result is dereferenced at once, so the object must already stand below a catalogue.
ForestCatalogue& ForestCatalogue::Above(const Object& object) { return *object.FindAbove<ForestCatalogue>(); }

void ForestCatalogue::ListFields(Fields& fields) {
  fields.Required("sheet", _sheet);
  fields.Required("berryBushes", _berryBushes);
  fields.Required("mushroomTypes", _mushroomTypes);
  fields.Required("kinds", _kinds);
}

void ForestCatalogue::Kind::ListFields(Fields& fields) {
  fields.Required("sprite", sprite);
  fields.Required("scale", scale);
  fields.Required("radius", radius);
  fields.Optional("bush", bush);
}
