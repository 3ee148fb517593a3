#include "services/developer/information_text.h"

#include <limits>

#include "engine/system/application.h"
#include "services/ads/ads_manager.h"
#include "services/notifications/native_notifications.h"
#include "services/outside/mediation.h"
#include "services/rate/rate_me_offer.h"

namespace Mirel {
namespace {

constexpr std::string_view kFrameworkVersion = "7.4.2";

void AddProjectInfo(std::string& text) {
  const platform::Machine machine = Application::Machine();
  // The engine is built with the game, and has no version of its own.
  text += fmt::format("{0}: {1}\nEngine: {1} Prototype: {2} Mediation: {3}", Application::BundleId(),
                      Application::Version(), kFrameworkVersion, AdsManager::Service().Version());
  text += fmt::format("\nCore: {}x{}hz {} RAM: {} GPU: {}", machine.processors, machine.megahertz, machine.system,
                      machine.memoryMebibytes, machine.graphicsMebibytes);
}

void AddAdsInfo(std::string& text) {
  const ADS::MediationSettings& settings = AdsManager::Service().Settings();
  text += fmt::format("\nAudience:{}|Inter delay:{}|Banner refresh:{}|LoadMode:{}|Consent:{}", settings.audience,
                      settings.interstitial_interval, settings.banner_refresh_interval, settings.loading_mode,
                      EnumName(settings.consent));
}

std::string RateOfferRule() {
  RateMePlugin::RateMeOffer offer;
  if (offer.IsEmpty()) return "is disabled!";
  std::string rule = "after: ";
  for (const std::string& scene : offer.ScenesList()) rule += scene + " ";
  const float interval = offer.Interval("");
  const bool once = interval == std::numeric_limits<float>::max();
  return rule + "scenes. " + (once ? "Once per session" : fmt::format("With interval: {} sec", interval));
}

void AddSceneOffersInfo(std::string& text) {
  text += "\nRate Me ";
  if (!Utils::Attempt("", [&] { text += RateOfferRule(); })) text += "is not defined!";
}

}  // namespace

std::string InformationText() {
  std::string text;
  AddProjectInfo(text);
  AddAdsInfo(text);
  AddSceneOffersInfo(text);
  return text + "\n" + NativeNotifications::GetAllNotifications();
}

}  // namespace Mirel
