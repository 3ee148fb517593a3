/*
 * Builds store links in steps: an alias names the application, GetMarketURL puts it behind a store
 * address, and GetUTMLink adds the campaign. A market link that comes back empty is passed on
 * empty.
 */
#include "framework/core/settings/const_settings.h"

#include "engine/base/log.h"
#include "framework/core/settings/mirel_settings.h"
#include "framework/outreach/application_info.h"

namespace Mirel::ConstSettings {
namespace {

// Nothing for an empty value.
std::string Parameter(std::string_view start, std::string_view value) {
  return value.empty() ? "" : fmt::format("{}{}", start, value);
}

}  // namespace

std::string GetApplicationAlias(Platform platform) {
  if (platform != Platform::Ios) return Application::BundleId();
  // On iOS the alias is the trackId, known only when there is a record whose bundleId matches.
  // Otherwise it is empty, and GetMarketURL refuses it.
  const auto info = AppStore::ApplicationInfo::GetCurrent();
  return info && info->bundleId == Application::BundleId() ? info->trackId : "";
}

std::string GetApplicationMarketURL() {
  const std::string alias = GetApplicationAlias();
  return GetUTMLink(alias, "OpenSelf", "mirel_referral", "", alias);
}

std::string GetMarketURL(std::string_view app_alias) {
  if (app_alias.size() < 2) {
    Log::Error("ConstSettings: GetMarketURL( app_alias ) is empty");
    return {};
  }
  const bool ios = Application::RunsOn() == Platform::Ios;
  const MirelSettingsData& settings = MirelSettings::settings();
  // Platforms other than iOS use the Android host. With host "H" and alias "a.b" they get
  // "H/store/apps/details?id=a.b".
  const std::string& host = ios ? settings.ios_store_host : settings.android_store_host;
  if (!host.empty()) return fmt::format("{}{}{}", host, ios ? "/app/id" : "/store/apps/details?id=", app_alias);
  if (!Application::IsMobile()) return {};
  // A device hands these to its own store.
  return fmt::format("{}{}", ios ? "itms-apps:///app/id" : "market://details?id=", app_alias);
}

std::string GetUTMLink(std::string_view app_alias, std::string_view utm_source, std::string_view utm_medium,
                       std::string_view utm_campaign, std::string_view bundleName) {
  std::string market = GetMarketURL(app_alias);
  if (market.empty() || utm_source.empty()) return market;
  if (Application::RunsOn() == Platform::Android) {
    // %3D and %26 are an escaped = and &, so the whole campaign stays inside the one referrer
    // parameter. Source "s" and medium "m" give "&referrer=utm_source%3Ds%26utm_medium%3Dm".
    return market + Parameter("&referrer=utm_source%3D", utm_source) + Parameter("%26utm_medium%3D", utm_medium) +
           Parameter("%26utm_campaign%3D", utm_campaign);
  }
  const std::string& linkHost = MirelSettings::settings().dynamic_link_host;
  // Apart from Android, only iOS with a dynamic_link_host carries the campaign; otherwise the
  // plain market link is returned.
  if (Application::RunsOn() != Platform::Ios || linkHost.empty()) return market;
  const std::string bundle = bundleName.empty() ? "" : fmt::format("&ibi={}&isi={}", bundleName, app_alias);
  return linkHost + "/?link=" + market + bundle + Parameter("&utm_source=", utm_source) +
         Parameter("&utm_medium=", utm_medium) + Parameter("&utm_campaign=", utm_campaign) + "&efr=1";
}

}  // namespace Mirel::ConstSettings
