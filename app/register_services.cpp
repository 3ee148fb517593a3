/*
 * Registers the components of the services, such as the local ad, the notifications and the rating
 * panel, in alphabetical order of their full names.
 */
#include "app/components.h"
#include "services/developer/hidden_information.h"
#include "services/notifications/notification_builder.h"
#include "services/outside/local_ad.h"
#include "services/rate/close_button.h"
#include "services/rate/panel_script.h"
#include "services/rate/rate_button_script.h"
#include "services/rate/star_script.h"
#include "services/rate/text_script.h"

void RegisterServices(Registry& registry) {
  registry.Add<Mirel::ADS::LocalAd>();
  registry.Add<Mirel::HiddenInformation>();
  registry.Add<Mirel::NotificationBuilder>();
  // The rating panel's parts. The offer that StartGame registers is no component and is not listed
  // here.
  registry.Add<RateMePlugin::CloseButton>();
  registry.Add<RateMePlugin::PanelScript>();
  registry.Add<RateMePlugin::RateButtonScript>();
  registry.Add<RateMePlugin::StarScript>();
  registry.Add<RateMePlugin::TextScript>();
}
