/*
 * Picks one of four addresses from the settings, by platform and by openTermsOfUse, to decide at
 * start whether the object hides and to open the page on a click.
 */
#include "framework/core/links/open_policy_url.h"

#include "engine/content/fields.h"
#include "engine/system/application.h"
#include "framework/core/settings/mirel_settings.h"

namespace Mirel {

std::string OpenPolicyURL::GetURL() const {
  const MirelSettingsData& settings = MirelSettings::settings();
  if (Application::RunsOn() == Platform::Ios) return openTermsOfUse ? settings.ios_terms_url : settings.ios_policy_url;
  // Any platform other than iOS ends up here, not just Android.
  return openTermsOfUse ? settings.android_terms_url : settings.android_policy_url;
}

void OpenPolicyURL::OnStart() {
  if (GetURL().empty()) Self().SetOn(false);
}

void OpenPolicyURL::Click() {
  if (const std::string address = GetURL(); !address.empty()) Application::OpenLink(address);
}

void OpenPolicyURL::ListFields(Fields& fields) { fields.Optional("openTermsOfUse", openTermsOfUse); }

}  // namespace Mirel
