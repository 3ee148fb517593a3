#pragma once

#include <string>
#include <string_view>

#include "engine/system/application.h"

// This application in the stores. While the settings name no host, a link is empty, except on Android.
namespace Mirel::ConstSettings {

// The stores serve their plain pages only to a desktop browser.
inline constexpr char kStoreUserAgent[] =
    "Mozilla/5.0 (Windows; U; WindowsNT 5.1; en-US; rv1.8.1.6) Gecko/20070725 Firefox/2.0.0.6";

// What the platform's store calls it; empty if that is not known.
std::string GetApplicationAlias(Platform platform = Application::RunsOn());

// Its own store page, with the referral.
std::string GetApplicationMarketURL();

std::string GetMarketURL(std::string_view app_alias);
std::string GetUTMLink(std::string_view app_alias, std::string_view utm_source, std::string_view utm_medium,
                       std::string_view utm_campaign, std::string_view bundleName);

}  // namespace Mirel::ConstSettings
