#pragma once

#include <string>
#include <string_view>

#include "engine/system/application.h"

// Addresses at the stores. Every platform but Android counts as iOS. Check an identifier before it goes into one.
namespace Mirel::AppStore {

// Digits only.
bool IsStoreId(std::string_view id);
// Letters, digits, "." and "_" only.
bool IsPackageId(std::string_view id);
// On Android the path and query of the maker's page, and on iOS a store id.
bool IsAccountId(std::string_view id, Platform platform);

// For a device's language, such as "Russian": its code on Android, and on iOS that of a country's store.
std::string_view GetLanguageISO2(std::string_view language, Platform platform);

// These begin with "/" while the settings name no host.
std::string GetAccountURL(std::string_view accountId, Platform platform);
std::string GetAndroidAppInfoURL(std::string_view packageId, std::string_view language);
std::string GetiOSAppInfoURLByiTunesId(std::string_view storeId, std::string_view language);

}  // namespace Mirel::AppStore
