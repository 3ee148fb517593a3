/*
 * Hides the button unless an update is known already, shows it when a later comparison finds one,
 * and opens the store's page on a tap.
 */
#include "framework/core/store/update_app_button.h"

#include "engine/scene/object.h"
#include "framework/core/settings/const_settings.h"
#include "framework/core/store/check_version_module.h"

namespace Mirel {

void UpdateAppButton::Click() {
  const std::string url = ConstSettings::GetApplicationMarketURL();
  if (!url.empty()) Application::OpenLink(url);
}

void UpdateAppButton::OnCreate() {
  PointerClickBase::OnCreate();
  const bool android = Application::RunsOn() == Platform::Android;
  if (android && CheckVersionModule::IsAvailableUpdateApp()) return;
  // Off Android no handler is added below, so nothing here switches the button on again.
  Self().SetOn(false);
  if (!android) return;
  CheckVersionModule::OnVersionChecked().Add(*this, [this](const std::string&) {
    if (CheckVersionModule::IsAvailableUpdateApp()) Self().SetOn(true);
  });
}

}  // namespace Mirel
