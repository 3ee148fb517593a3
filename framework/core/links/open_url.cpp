/*
 * Opens the configured address on a click.
 */
#include "framework/core/links/open_url.h"

#include "engine/content/fields.h"
#include "engine/system/application.h"

namespace Mirel {

void OpenURL::Click() {
  // On iOS an empty override falls back to URL; other platforms ignore the override.
  const std::string& address = Application::RunsOn() == Platform::Ios && !overrideForIOS.empty() ? overrideForIOS : URL;
  if (!address.empty()) Application::OpenLink(address);
}

void OpenURL::ListFields(Fields& fields) {
  fields.Optional("URL", URL);
  fields.Optional("overrideForIOS", overrideForIOS);
}

}  // namespace Mirel
