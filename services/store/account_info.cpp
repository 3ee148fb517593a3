/*
 * Fetches a maker's store page and picks out the first app id between the page's head and tail.
 * Each store has its own cuts, markers and test of the id's form. The callback also runs after a
 * failed fetch, then with none.
 */
#include "services/store/account_info.h"

#include "engine/base/log.h"
#include "framework/core/settings/mirel_settings.h"
#include "services/store/store_links.h"
#include "services/store/store_page.h"

namespace Mirel::AppStore {
namespace {

// The bytes at each end of a page that hold the store's own links, and not the maker's list.
constexpr std::size_t kAndroidHead = 190'000;
constexpr std::size_t kAndroidTail = 20'000;
constexpr std::size_t kIosHead = 15'000;
constexpr std::size_t kIosTail = 85'000;

std::optional<std::string> FirstAndroidApp(const StorePage& page) {
  PageReader reader(page.Without(kAndroidHead + 1, kAndroidTail));
  const auto id = reader.Read({"<a href=\"/store/apps/details?id="}, "\"");
  // The marker only shows where an id should stand; a text of the wrong form counts as no game
  // found.
  return id && IsPackageId(*id) ? id : std::nullopt;
}

std::optional<std::string> FirstIosApp(const StorePage& page) {
  PageReader reader(page.Without(kIosHead + 1, kIosTail));
  const std::string appLink = MirelSettings::settings().ios_store_host + "/us/app/";
  // The page holds this data with its quotes escaped as HTML entities, so the markers and the end
  // must be spelled that way.
  const auto id = reader.Read({appLink, "&quot;targetId&quot;:&quot;"}, "&quot;");
  return id && IsStoreId(*id) ? id : std::nullopt;
}

}  // namespace

// Takes the id by value, so that the routine owns it while suspended and the caller's string may
// go.
Routine AccountInfo::LoadMostImportantApp(std::string accountId) const {
  StorePage page;
  Routine fetch = page.Fetch(GetAccountURL(accountId, platform));
  co_await fetch;
  if (page.error.empty()) {
    result(platform == Platform::Android ? FirstAndroidApp(page) : FirstIosApp(page));
  } else {
    Log::Warning("Load Account page error:{}", page.error);
    result(std::nullopt);
  }
}

}  // namespace Mirel::AppStore
