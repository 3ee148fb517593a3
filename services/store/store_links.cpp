/*
 * Checks store identifiers and builds store addresses by formatting them behind a host from the
 * settings. The address functions insert an identifier just as it comes, so the matching check has
 * to run before them. GetLanguageISO2 supplies the language part of both app info addresses, while
 * the account addresses are fixed to English and to the US store.
 */
#include "services/store/store_links.h"

#include <fmt/format.h>

#include <algorithm>

#include "framework/core/settings/mirel_settings.h"
#include "services/service_settings.h"

namespace Mirel::AppStore {
namespace {

constexpr std::size_t kLongestId = 255;

struct LanguageCodes {
  std::string_view language;
  std::string_view android;
  std::string_view ios;
};

// English has no row in the table below: it is found through the fallback, like a language that is
// not listed.
constexpr LanguageCodes kEnglish{"English", "en", "us"};
constexpr LanguageCodes kLanguages[] = {{"Arabic", "ar", "bh"},    {"Chinese", "zh", "hk"},  {"Czech", "cs", "cz"},
                                        {"Danish", "da", "dk"},    {"Dutch", "nl", "nl"},    {"Finnish", "fi", "fi"},
                                        {"French", "fr", "fr"},    {"German", "de", "de"},   {"Greek", "el", "gr"},
                                        {"Italian", "it", "it"},   {"Japanese", "ja", "jp"}, {"Korean", "ko", "kr"},
                                        {"Norwegian", "no", "no"}, {"Polish", "pl", "pl"},   {"Portuguese", "pt", "pt"},
                                        {"Romanian", "ro", "ro"},  {"Russian", "ru", "ru"},  {"Spanish", "es", "es"},
                                        {"Swedish", "sv", "se"},   {"Thai", "th", "th"},     {"Turkish", "tr", "tr"}};

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// The test for an empty id is needed because all_of holds for an empty range.
bool IsWord(std::string_view id, std::string_view punctuation) {
  const auto allowed = [&](char c) { return IsDigit(c) || IsLetter(c) || punctuation.find(c) != punctuation.npos; };
  return !id.empty() && id.size() <= kLongestId && std::ranges::all_of(id, allowed);
}

}  // namespace

// IsWord also lets letters through, so the second pass narrows the id to digits; the first gives
// the limits on length.
bool IsStoreId(std::string_view id) { return IsWord(id, "") && std::ranges::all_of(id, IsDigit); }

bool IsPackageId(std::string_view id) { return IsWord(id, "._"); }

// The prefix fits both "store/apps/dev?id=12" and "store/apps/developer?id=Ann"; the rest,
// "?id=12" or "eloper?id=Ann", may hold no further "/". The prefix alone is refused, since nothing
// is left after it.
bool IsAccountId(std::string_view id, Platform platform) {
  if (platform != Platform::Android) return IsStoreId(id);
  constexpr std::string_view kPage = "store/apps/dev";
  // starts_with must come first: substr throws when the id is shorter than the prefix.
  return id.starts_with(kPage) && IsWord(id.substr(kPage.size()), "?=._+-%");
}

// The name must match exactly, case included. "Japanese" gives "ja" on Android and "jp" elsewhere.
// The result views a string literal, so it stays valid.
std::string_view GetLanguageISO2(std::string_view language, Platform platform) {
  const auto* found = std::ranges::find(kLanguages, language, &LanguageCodes::language);
  const LanguageCodes& codes = found == std::end(kLanguages) ? kEnglish : *found;
  return platform == Platform::Android ? codes.android : codes.ios;
}

std::string GetAccountURL(std::string_view accountId, Platform platform) {
  const MirelSettingsData& settings = MirelSettings::settings();
  // The id brings its own path and query, so the language is joined on with "&".
  if (platform == Platform::Android) return fmt::format("{}/{}&hl=en", settings.android_store_host, accountId);
  return fmt::format("{}/us/developer/id{}", settings.ios_store_host, accountId);
}

std::string GetAndroidAppInfoURL(std::string_view packageId, std::string_view language) {
  return fmt::format("{}/store/apps/details?id={}&hl={}", MirelSettings::settings().android_store_host, packageId,
                     GetLanguageISO2(language, Platform::Android));
}

std::string GetiOSAppInfoURLByiTunesId(std::string_view storeId, std::string_view language) {
  return fmt::format("{}/{}/lookup?id={}", ServiceSettings::Current().ios_lookup_host,
                     GetLanguageISO2(language, Platform::Ios), storeId);
}

}  // namespace Mirel::AppStore
