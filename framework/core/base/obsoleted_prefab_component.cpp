/*
 * Logs the object's name, the active scene and the comment as an error at the start, then switches
 * the object off.
 */
#include "framework/core/base/obsoleted_prefab_component.h"

#include "engine/base/log.h"
#include "engine/content/fields.h"
#include "engine/scene/world.h"

namespace Mirel {

void ObsoletedPrefabComponent::ListFields(Fields& fields) { fields.Optional("comment", _comment); }

void ObsoletedPrefabComponent::OnStart() {
  Log::Error("Game object {} on scene {} are obsoleted: {}", Self().Name(), World::ActiveScene().Name(), _comment);
  Self().SetOn(false);
}

}  // namespace Mirel
