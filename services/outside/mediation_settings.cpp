/*
 * Reads the mediation settings and the house advertisement from content files, and turns the list
 * of allowed kinds into flags. Every field is optional, so one that is left out keeps the default
 * of its declaration.
 */
#include "services/outside/mediation_settings.h"

#include "engine/content/fields.h"
#include "services/outside/mediation.h"

namespace Mirel::ADS {

void MediationSettings::ListFields(Fields& fields) {
  fields.Optional("manager_ids", manager_ids);
  fields.Optional("allowed_kinds", allowed_kinds);
  fields.Optional("interstitial_interval", interstitial_interval);
  fields.Optional("banner_refresh_interval", banner_refresh_interval);
  fields.Optional("audience", audience);
  fields.Optional("loading_mode", loading_mode);
  fields.Optional("test_ad_mode", test_ad_mode);
  fields.Optional("debug_mode", debug_mode);
}

AdTypeFlags MediationSettings::AllowedKinds() const {
  // The game never asks for a native advertisement, so there is no need to forbid one.
  AdTypeFlags kinds = AdTypeFlags::Native;
  // Each kind sets its own bit, so a repeated kind does no harm. The default list adds 1, 2 and 4
  // to the native flag; an empty list leaves that flag alone.
  for (const AdKind kind : allowed_kinds) kinds = kinds | FlagOf(kind);
  return kinds;
}

// Texts may stay empty: LocalAd then leaves its own in place.
void HouseAdContent::ListFields(Fields& fields) {
  fields.Optional("headline", headline);
  fields.Optional("adText", adText);
  fields.Optional("destinationURL", destinationURL);
  fields.Optional("imageURL", imageURL);
  fields.Optional("iconURL", iconURL);
}

}  // namespace Mirel::ADS
