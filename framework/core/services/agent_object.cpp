/*
 * Destroys agents' objects and loads their templates, with a log entry where either can't be done.
 */
#include "framework/core/services/agent_object.h"

#include "engine/content/content.h"
#include "framework/core/base/utils.h"
#include "framework/core/services/delayed_call_handler.h"

namespace Mirel {

void AgentBase::Destroy(Object& obj, float delay) {
  // Checked before the delay, so a container's destruction is not even scheduled.
  if (ServiceContainer::IsHost(obj)) {
    Log::Error("It is impossible to destroy a service container!");
  } else if (delay > 0) {
    DelayedCallHandler::DelayedCallScaled({obj, &Object::Destroy}, delay, true);
  } else {
    obj.Destroy();
  }
}

Template AgentBase::LoadAgentTemplate(const std::type_info& service, std::string_view path) {
  Template original = Resources::LoadTemplate(path);
  // The empty template is still returned, so the caller must test it.
  if (!original) Log::Warning("{}: Prefab not found to path {}", Utils::ClassName(service), path);
  return original;
}

}  // namespace Mirel
