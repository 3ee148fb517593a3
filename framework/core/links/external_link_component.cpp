/*
 * Binds field and command names to the component, so that content can set the link's kind and
 * events, and commands can add or remove the link.
 */
#include "framework/core/links/external_link_component.h"

#include "engine/content/fields.h"

namespace Mirel {

void ExternalLinkComponent::ListFields(Fields& fields) {
  fields.Optional("is_static", is_static);
  fields.Optional("OnExternalLinkHide", OnExternalLinkHide);
  fields.Optional("OnExternalLinkShow", OnExternalLinkShow);
}

Action ExternalLinkComponent::Command(std::string_view name) {
  if (name == "CreateLink") return [this] { CreateLink(); };
  if (name == "DestroyLink") return [this] { DestroyLink(); };
  return {};
}

}  // namespace Mirel
