/*
 * Checks where the house advertisement gets its content: from the store's pages, from a cache
 * file, or from built-in content when neither is usable. A LocalServer plays both stores. Begin
 * starts the game and points the store hosts at that server, ListOnAndroid and ListOnIos publish a
 * developer page with one game, and Refresh runs the update and returns what was handed to the
 * advertising service. Begin has to come before Refresh, which would otherwise not reach the local
 * server.
 */
#include <thread>

#include "framework/core/settings/mirel_settings.h"
#include "services/store/house_ad_cache.h"
#include "services/store/last_page_ad.h"
#include "tests/services/services_test.h"
#include "tests/support/local_server.h"

using namespace Mirel;
using testing::HasSubstr;

namespace {

// While this preference is set, a refresh takes the cache and sends no request. Tests remove it to
// force a new download, so it has to equal the service's key letter for letter.
constexpr char kRefreshTimeKey[] = "LastPageAdTaregetUpdaeTime";
constexpr char kCached[] = R"({"headline": "Cached", "destinationURL": "https://store.test/cached"})";

std::string Padded(std::size_t head, const std::string& text, std::size_t tail) {
  return std::string(head, ' ') + text + std::string(tail, ' ');
}

// Takes a string because a Cyrillic letter fills two bytes in UTF-8 and cannot be repeated as one
// char. The recursion ends only at 0, so the number must not be negative.
std::string Repeated(const std::string& text, int times) { return times == 0 ? "" : text + Repeated(text, times - 1); }

class HouseAdTest : public ServicesTest {
 protected:
  // A page that cannot be parsed is kept in the working folder.
  HouseAdTest() { std::filesystem::current_path(_workingFolder.Path()); }
  // The destructor's body runs before the members are destroyed, so the process has left the
  // temporary folder by the time that _workingFolder goes.
  ~HouseAdTest() override { std::filesystem::current_path(_formerFolder); }

  // With a manager that has not set up its house advertisement yet.
  void Begin(Platform platform) {
    options.platform = platform;
    StartWithPreferences("{}");
    Mediation().test_ad_mode = true;
    Wait(kUntilManager);
    MirelSettings::settings().android_store_host = MirelSettings::settings().ios_store_host = server.Url();
    ServiceSettings& settings = ServiceSettings::Current();
    settings.ios_lookup_host = server.Url();
    settings.link_host_prefix = "https://app";
    settings.link_host_domain = ".link.test";
  }

  // A decoy link with the id "too.early" opens the page, and the real one follows after 200,000
  // blanks. A search that takes the first link of the page would return the wrong game.
  void ListOnAndroid(const std::string& id) {
    const std::string link = "<a href=\"/store/apps/details?id=";
    server.Serve("/store/apps/dev", link + "too.early\">" + Padded(200'000, link + id + "\">", 30'000));
  }

  // The quotes are written as HTML entities, so the id has to be found in escaped JSON in the
  // middle of a long page.
  void ListOnIos(const std::string& id) {
    const std::string entry = server.Url("/us/app/x") + " &quot;targetId&quot;:&quot;" + id + "&quot;";
    server.Serve("/us/developer/id1000000001", Padded(20'000, entry, 90'000));
  }

  static void Cache(std::string_view text) {
    platform::WriteFileSafely(Application::CacheFolder() / HouseAdCache::kFile, text);
  }

  // The headline, text, link, image and icon that the service has in the end.
  std::vector<std::string> Refresh() {
    TakeEvents();
    // Routines that were already running are not waited for; the refresh is over when the count
    // falls back to this number. With 5000 tries of 2 ms, a download that hangs is given up after
    // ten seconds or a little more.
    const int idle = Routines::Count();
    LastPageAd::Init();
    // The downloads take real time.
    for (int tries = 0; tries < 5000 && Routines::Count() > idle; ++tries) {
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
      Step();
    }
    return nlohmann::json::parse(Calls("advertising", "set_house_ad").back());
  }

  LocalServer server;

 private:
  // Member initialisers run before the constructor's body, so this still holds the folder from
  // before the change.
  std::filesystem::path _formerFolder = std::filesystem::current_path();
  TemporaryFolder _workingFolder;
};

TEST_F(HouseAdTest, OnAndroidItIsReadFromThePagesAndThenFromTheCache) {
  options.language = "Russian";
  Begin(Platform::Android);
  ListOnAndroid("com.mirel.farm_2");
  server.Serve("/store/apps/details",
               R"(<p><img src="icon.png"><h1 itemprop="name"><span>Little&#8482; Farm</span>)"
               R"(<b data-screenshot-item-index="0" srcset="shot.png 2x"><meta itemprop="description" content=")" +
                   Repeated("я", 101) + "\">");
  // The entity is dropped from the name and the "2x" from the picture. The 101 letters are cut to
  // 95 and three dots, counted in letters and not in their 202 bytes; the 100 letters of the iOS
  // test stay whole.
  const std::vector<std::string> expected{
      "Little Farm", Repeated("я", 95) + "...",
      server.Url("/store/apps/details?id=com.mirel.farm_2&referrer=utm_source%3DMirelTargetAd%26utm_medium%3D"
                 "mirel_lastpage%26utm_campaign%3Dcom.mirel.foodstands"),
      "shot.png", "icon.png"};
  EXPECT_EQ(Refresh(), expected);
  // Request 0 is the developer page and request 1 the page of the game. The blank after "hl=ru"
  // ends the address in the request line, so nothing may follow the language.
  EXPECT_THAT(server.Requests().at(1), HasSubstr("details?id=com.mirel.farm_2&hl=ru "));
  EXPECT_THAT(server.Requests().at(1), HasSubstr("User-Agent: Mozilla/5.0"));

  EXPECT_EQ(Refresh(), expected);
  // Still the two requests of the first refresh, so the second came from the cache. Without the
  // stored time both pages are loaded again, which makes four.
  EXPECT_EQ(server.Requests().size(), 2u);
  Preferences::Remove(kRefreshTimeKey);
  Refresh();
  EXPECT_EQ(server.Requests().size(), 4u);
}

TEST_F(HouseAdTest, OnIosTheLinkCarriesTheCampaignIfThePackageIsKnown) {
  Begin(Platform::Ios);
  ListOnIos("42");
  const std::string page = server.Url("/us/app/id42");
  // Only a plain package name may go into the campaign link. An empty one, or one whose "&" would
  // add a parameter of its own, falls back to the page itself.
  const std::pair<std::string, std::string> cases[] = {
      {"com.mirel.farm", "https://app42.link.test/?link=" + page +
                             "&ibi=com.mirel.farm&isi=42&utm_source=MirelTargetAd&utm_medium=mirel_lastpage"
                             "&utm_campaign=1000000002&efr=1"},
      {"", page},
      {"a&link=elsewhere", page}};
  for (const auto& [package, link] : cases) {
    const nlohmann::json game{{"trackId", 42}, {"bundleId", package}, {"description", std::string(100, 'd')}};
    // Served with its query, so a lookup for another id gets a 404 from the server.
    server.Serve("/us/lookup?id=42", nlohmann::json{{"results", nlohmann::json::array({game})}}.dump());
    Preferences::Remove(kRefreshTimeKey);
    EXPECT_THAT(Refresh(), testing::ElementsAre("", std::string(100, 'd'), link, "", ""));
  }
}

TEST_F(HouseAdTest, BadAnswersAreLoggedAndTheCacheIsUsed) {
  struct Case {
    Platform platform;
    std::string listed;
    std::string answer;
    std::string logged;
  };
  // Ids with characters foreign to an id must be turned down while the developer page is read. The
  // 400,000 blanks load but hold no game, whereas 9 MiB already fail as a download. For iOS the
  // track id must be a number, and both JSON that is cut short and results of the wrong type count
  // as parse errors.
  const Case cases[] = {{Platform::Android, "a&hl=x/../b", "", "Target Application ID not found"},
                        {Platform::Android, "com.a", Padded(400'000, "", 0), "Parse wrong Applciation page"},
                        {Platform::Android, "com.a", Padded(9 << 20, "", 0), "Load Application Page error:"},
                        {Platform::Ios, "1.evil.test/", "", "Target Application ID not found"},
                        {Platform::Ios, "42", R"({"results": [{"trackId": "1.evil.test/"}]})", "iTunes ID is empty"},
                        {Platform::Ios, "42", R"({"results": []})", "AppiOSLookup is empty"},
                        {Platform::Ios, "42", R"({"results": [{"trackId": 4)", "Parse AppiOSLookup"},
                        {Platform::Ios, "42", R"({"results": 7})", "Parse AppiOSLookup"}};
  ExpectError("AppiOSLookup");
  for (const Case& each : cases) {
    SCOPED_TRACE(each.logged);
    Begin(each.platform);
    Cache(kCached);
    ListOnAndroid(each.listed);
    ListOnIos(each.listed);
    server.Serve("/store/apps/details", each.answer);
    server.Serve("/us/lookup", each.answer);
    EXPECT_EQ(Refresh()[0], "Cached");
    EXPECT_EQ(TimesLogged(each.logged), 1);
    // A failed refresh must not store the time, or the next attempt would be put off as if this
    // one had succeeded.
    EXPECT_FALSE(Preferences::Has(kRefreshTimeKey));
  }
}

TEST_F(HouseAdTest, OfflineAGoodCacheIsUsedAndABadOneLeavesTheBuiltInContent) {
  options.online = false;
  Begin(Platform::Android);
  Cache(kCached);
  EXPECT_EQ(Refresh()[0], "Cached");
  EXPECT_THAT(server.Requests(), testing::IsEmpty());

  ExpectError("Read Last Page Ad Content from Cache");
  // In turn: no link, the good text cut after 30 characters inside its second key, an array
  // instead of an object, a link that is a number, and good JSON behind 2 MiB of blanks, which can
  // only be refused for its size.
  for (const std::string& text :
       {std::string(R"({"headline": "No link"})"), std::string(kCached, 30), std::string("[1]"),
        std::string(R"({"destinationURL": 5})"), Padded(2 << 20, kCached, 0)}) {
    Cache(text);
    EXPECT_EQ(Refresh()[0], "Mirel");
  }
}

}  // namespace
