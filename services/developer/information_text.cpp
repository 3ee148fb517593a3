/*
 * Puts together the rich text at the head of the developer window from the application, the
 * advertising settings, the rate offer and the notification plug-in. The helpers append to one
 * string, and all but the first begin with a newline, so their order in InformationText() is the
 * order on screen. HiddenWindow counts the newlines to size its row.
 */
#include "services/developer/information_text.h"

#include <fmt/format.h>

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
  text +=
      fmt::format("{0}: <b>{1}</b>\nEngine: <b>{1}</b> Prototype: <b>{2}</b> Mediation: <b>{3}</b>",
                  Application::BundleId(), Application::Version(), kFrameworkVersion, AdsManager::Service().Version());
  text += fmt::format("\nCore: {}x{}hz {} RAM: {} GPU: {}", machine.processors, machine.megahertz, machine.system,
                      machine.memoryMebibytes, machine.graphicsMebibytes);
}

void AddAdsInfo(std::string& text) {
  const ADS::MediationSettings& settings = AdsManager::Service().Settings();
  text += fmt::format(
      "\nAudience:<b>{}</b>|Inter delay:<b>{}</b>|Banner refresh:<b>{}</b>|LoadMode:<b>{}</b>|Consent:<b>{}</b>",
      settings.audience, settings.interstitial_interval, settings.banner_refresh_interval, settings.loading_mode,
      EnumName(settings.consent));
}

std::string RateOfferRule() {
  RateMePlugin::RateMeOffer offer;
  // An empty offer ends here, before its scenes and interval are asked for.
  if (offer.IsEmpty()) return "is <b>disabled!</b>";
  std::string rule = "after: <b>";
  for (const std::string& scene : offer.ScenesList()) rule += scene + " ";
  const float interval = offer.Interval("");
  // The largest float stands for an offer without repetition, and is put in words instead of
  // printed as seconds.
  const bool once = interval == std::numeric_limits<float>::max();
  return rule + "</b>scenes. " +
         (once ? "<b>Once per session</b>" : fmt::format("With interval: <b>{}</b> sec", interval));
}

void AddSceneOffersInfo(std::string& text) {
  text += "\nRate Me ";
  // The rule is complete before it is appended, so a failure inside RateOfferRule() leaves no half
  // sentence between "Rate Me" and the fallback.
  if (!Utils::Attempt("", [&] { text += RateOfferRule(); })) text += "is <b>not defined!</b>";
}

}  // namespace

std::string InformationText() {
  std::string text;
  AddProjectInfo(text);
  AddAdsInfo(text);
  AddSceneOffersInfo(text);
  // The notifications text is empty where the plug-in cannot be called; the newline before it
  // still counts as a line.
  return text + "\n" + NativeNotifications::GetAllNotifications();
}

}  // namespace Mirel
