#include "framework/core/links/open_url.h"

#include "engine/content/fields.h"
#include "engine/system/application.h"

namespace Mirel {

void OpenURL::Click() {
  const std::string& address =
      Application::RunsOn() == Platform::Ios && !_overrideForIOS.empty() ? _overrideForIOS : _url;
  if (!address.empty()) Application::OpenLink(address);
}

void OpenURL::ListFields(Fields& fields) {
  fields.Optional("URL", _url);
  fields.Optional("overrideForIOS", _overrideForIOS);
}

}  // namespace Mirel
