/*
 * Fetches one game's record and hands it to the callback. The Android page is searched for
 * markers, while the iOS look-up answer is parsed as JSON. A failed fetch or an answer that cannot
 * be used gives none.
 */
#include "services/store/application_info_loader.h"

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/base/log.h"
#include "framework/core/base/utils.h"
#include "services/store/store_page.h"

namespace Mirel::AppStore {
namespace {

// A long page begins and ends with scripts that hold the same markers.
constexpr std::size_t kLongPage = 350'000;
constexpr std::size_t kLongPageHead = 220'000;
constexpr std::size_t kLongPageTail = 30'000;

constexpr std::string_view kIconMarker = "<img src=\"";

// Works on its own copy of the loader's record and overwrites only the fields it finds, so the
// values given beforehand, such as the bundle id, come through.
std::optional<ApplicationInfo> ParseAndroidPage(const StorePage& page, ApplicationInfo info) {
  // Of a page of 400,000 bytes the middle 150,000 are searched; one of exactly 350,000 is searched
  // whole.
  const std::string_view text = page.body.size() > kLongPage ? page.Without(kLongPageHead, kLongPageTail) : page.body;
  if (text.find(kIconMarker, 1) == text.npos) {
    Log::Warning("Parse wrong Applciation page");
    // For whoever has to find the new markers.
    std::ofstream("LastPageAdContent.data", std::ios::binary) << text;
    return std::nullopt;
  }

  // On an empty text `substr(1)` would throw, but the test above has already turned that away.
  PageReader reader(text.substr(1));
  if (const auto icon = reader.Read({kIconMarker}, "\"")) info.artworkUrl100 = *icon;
  if (const auto name = reader.Read({"itemprop=\"name\">", ">"}, "<")) info.trackName = Utils::UnencodeHtml(*name);
  // The part of the path that the marker uses up is put back: for "developer?id=X" the read gives
  // "eloper?id=X".
  if (const auto account = reader.Read({"href=\"/store/apps/dev"}, "\"")) info.artistId = "store/apps/dev" + *account;
  if (const auto images = reader.Read({"data-screenshot-item-index=", "srcset=\""}, "\"")) {
    // A srcset entry is a URL, a space and a size, and only the URL is wanted. Without a space,
    // `find` gives npos and the whole text is kept.
    info.SetImageURL(images->substr(0, images->find(' ')));
  }
  if (const auto description = reader.Read({"<meta itemprop=\"description\" ", "content=\""}, "\">")) {
    info.description = ShortDescription(*description);
  }
  if (const auto version = reader.ReadWithLead({">Current Version<", "."}, 2, "<")) info.version = *version;
  return info;
}

std::optional<ApplicationInfo> ParseLookup(const StorePage& page) {
  std::optional<ApplicationInfo> info;
  // Parsing throws on malformed text; `info` is then still empty, so the caller gets none.
  Utils::Attempt("Parse AppiOSLookup", [&] {
    const nlohmann::json lookup = nlohmann::json::parse(page.body);
    // The key must be tested first, because `[]` on a constant JSON object may not be used with a
    // missing key.
    if (lookup.contains("results") && !lookup["results"].empty()) {
      info = ApplicationInfo::FromJson(lookup["results"].at(0));
    } else {
      Log::Error("AppiOSLookup is empty");
    }
  });
  return info;
}

}  // namespace

Routine ApplicationInfoLoader::LoadAppInfo(std::string url) const {
  StorePage page;
  Routine fetch = page.Fetch(url);
  co_await fetch;
  if (!page.error.empty()) {
    Log::Warning("Load Application Page error:{}", page.error);
    onLoaded(std::nullopt);
  } else if (page.body.empty()) {
    Log::Error("Application info loaded empty data");
  } else {
    onLoaded(platform == Platform::Android ? ParseAndroidPage(page, info) : ParseLookup(page));
  }
}

}  // namespace Mirel::AppStore
