/*
 * Chooses the house advertisement and renews it from the maker's store page. `Init` either serves
 * the cache or sets the built-in content and starts a chain: the maker's account gives the first
 * listed game, the game's id gives its record, and the record becomes the advertisement, which is
 * then handed over and cached. If the chain breaks on the way, the cache is tried.
 */
#include "services/store/last_page_ad.h"

#include "engine/runtime.h"
#include "engine/scene/owner.h"
#include "framework/core/base/utils.h"
#include "framework/core/settings/mirel_settings.h"
#include "services/ads/ads_manager.h"
#include "services/outside/mediation.h"
#include "services/service_settings.h"
#include "services/store/account_info.h"
#include "services/store/application_info_loader.h"
#include "services/store/house_ad_cache.h"
#include "services/store/store_links.h"
#include "services/store/store_page.h"

namespace Mirel::LastPageAd {
namespace {

using namespace AppStore;

constexpr std::string_view kRefreshTimeKey = "LastPageAdTaregetUpdaeTime";
constexpr int kRefreshDays = 2;

bool IsAndroid() { return Application::RunsOn() == Platform::Android; }

void Warn(std::string_view reason) { AdsManager::LogWarning(fmt::format("Last Page Ad init failed: {}", reason)); }

bool TryCache() {
  const std::optional<ADS::HouseAdContent> content = HouseAdCache::Read();
  if (!content) return false;
  AdsManager::current()->SetHouseAd(*content);
  AdsManager::Log("Last Page Ad init from cache");
  return true;
}

// With no usable cache either, the built-in content that `Init` has set stays in place.
void FallBack(std::string_view reason) {
  Warn(reason);
  TryCache();
}

std::string AndroidLink(const ApplicationInfo& game) {
  // The referrer is a single parameter, so its inner "=" and "&" are written as %3D and %26;
  // otherwise the store would read them as parameters of the link itself.
  return fmt::format(
      "{}/store/apps/details?id={}&referrer=utm_source%3DMirelTargetAd%26utm_medium%3Dmirel_lastpage"
      "%26utm_campaign%3D{}",
      MirelSettings::settings().android_store_host, game.bundleId, Application::BundleId());
}

std::string IosLink(const ApplicationInfo& game) {
  const ServiceSettings& settings = ServiceSettings::Current();
  std::string page = settings.ios_lookup_host + "/us/app/id" + game.trackId;
  // The link service needs both a bundle id and a domain; without either, the plain store page has
  // to do.
  if (!IsPackageId(game.bundleId) || settings.link_host_domain.empty()) return page;

  const std::optional<ApplicationInfo> own = ApplicationInfo::GetCurrent();
  // The game's store id is used twice, in the host and as `isi`. If this application's own store
  // id is unknown, the campaign stays empty.
  return fmt::format(
      "{0}{1}{2}/?link={3}&ibi={4}&isi={1}&utm_source=MirelTargetAd&utm_medium=mirel_lastpage&utm_campaign={5}&efr=1",
      settings.link_host_prefix, game.trackId, settings.link_host_domain, page, game.bundleId,
      own && IsStoreId(own->trackId) ? own->trackId : "");
}

// Held in the runtime's state, because the account reader and the loader are its members and must
// outlive the routines that run on them.
class Refresh : public Owner {
 public:
  void Start(const std::string& accountId) { Run(_account.LoadMostImportantApp(accountId)); }

 private:
  void OnGameFound(const std::optional<std::string>& id) {
    if (!id) return FallBack("Target Application ID not found");
    const std::string language = Application::DeviceLanguage();
    (IsAndroid() ? _loader.info.bundleId : _loader.info.trackId) = *id;
    // On Android the id just stored in the loader's record returns with the game, since the page
    // parser does not set it. On iOS the record comes wholly from the look-up.
    Run(_loader.LoadAppInfo(IsAndroid() ? GetAndroidAppInfoURL(*id, language)
                                        : GetiOSAppInfoURLByiTunesId(*id, language)));
  }

  void OnGameLoaded(const std::optional<ApplicationInfo>& game) {
    if (!game) return FallBack("Target Application Info not loaded");
    if (IsAndroid() && !IsPackageId(game->bundleId)) return FallBack("Target Application bundle ID is empty");
    if (!IsAndroid() && !IsStoreId(game->trackId)) return FallBack("Target Application iTunes ID is empty");

    const ADS::HouseAdContent content{.headline = game->name(),
                                      .adText = ShortDescription(game->description),
                                      .destinationURL = IsAndroid() ? AndroidLink(*game) : IosLink(*game),
                                      .imageURL = game->imageURL(),
                                      .iconURL = game->iconURL()};
    // Noted only once a valid game has been found, so a failed attempt does not count as a
    // refresh.
    Utils::SetCurrentTimeToPref(kRefreshTimeKey);
    AdsManager::current()->SetHouseAd(content);
    HouseAdCache::Write(content);
  }

  // Initialised by position, so the values must keep the order in which the record declares its
  // fields.
  AccountInfo _account{Application::RunsOn(), {*this, &Refresh::OnGameFound}};
  ApplicationInfoLoader _loader{Application::RunsOn(), {}, {*this, &Refresh::OnGameLoaded}};
};

}  // namespace

void Init() {
  // Offline a refresh is never due, so a cache of any age is used.
  const bool isDue = Utils::HasTimePassed(kRefreshTimeKey, kRefreshDays, true) && Application::IsOnline();
  // When a refresh is due the cache is passed over and kept as the fallback. When none is due but
  // the cache is unusable, the look-up goes ahead anyway.
  if (!isDue && TryCache()) return;

  const ServiceSettings& settings = ServiceSettings::Current();
  // Set before the look-up starts, so there is content while the store has not answered and if it
  // never does.
  AdsManager::current()->SetHouseAd(IsAndroid() ? settings.android_house_ad : settings.ios_house_ad);
  const std::optional<ApplicationInfo> own = ApplicationInfo::GetCurrent();
  if (!own) return Warn("AppStore info of current Application not found");
  if (!IsAccountId(own->accountId(), Application::RunsOn())) return Warn("Acount ID for current Application not found");
  Runtime::State<Refresh>().Start(own->accountId());
}

}  // namespace Mirel::LastPageAd
