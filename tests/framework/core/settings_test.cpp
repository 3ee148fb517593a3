/*
 * Covers project settings and what depends on them or on the platform: text paths, store links,
 * the cached store record, advertisement types and vibration. Tests put files, options or
 * preferences in place and restart, because these are taken up at a start, while fields of
 * MirelSettings are changed directly on the running settings. Results are read back as addresses,
 * stored preferences, log lines or calls that leave the game.
 */
#include "engine/system/preferences.h"
#include "framework/core/settings/awake_static.h"
#include "framework/core/settings/const_settings.h"
#include "framework/outreach/ads_interop.h"
#include "framework/outreach/application_info.h"
#include "framework/outreach/vibration.h"
#include "tests/framework/core/core_test.h"

using namespace Mirel;
using Languages::Language;

namespace {

class SettingsTest : public CoreTest {
 protected:
  void RestartOn(Platform platform) {
    options.platform = platform;
    Restart();
  }
  void CacheStoreRecord(std::string_view json) {
    platform::WriteFileSafely(Application::CacheFolder() / "AppStoreInfo.json", json);
  }
};
using OutreachTest = SettingsTest;

TEST_F(SettingsTest, TheStartUpSwitchClosesWhenTheSettingsAreFirstRead) {
  WriteContent("framework/resources/ProjectSettings.yaml", "static_awake_initialization: false");
  Restart();
  // The settings haven't been read yet, so the switch in the file has no effect and nothing is
  // logged. The same hook is refused once settings() has run.
  AwakeStatic::RunHook(AwakeStatic::Done);
  EXPECT_THAT(LogLines(), testing::IsEmpty());
  MirelSettings::settings();
  ExpectError("by Mirel Settings.");
  AwakeStatic::RunHook(AwakeStatic::Done);
}

TEST_F(SettingsTest, ALocalLanguageUsesOnlyTheLastFolderOfItsPath) {
  MirelSettingsData& settings = MirelSettings::settings();
  settings.localized_local_storage = {Language::Russian};
  settings.global_bundle_storage_path = "https://example.test/texts/";
  const PathInfo remote{"main", "_2"};
  EXPECT_EQ(remote.PathResource(Language::English, true, false), "https://example.test/texts/english_2");
  // Russian is listed as local, so only "texts/" remains of the address, followed by the language
  // and the suffix: "texts/russian_2". English keeps the whole address.
  EXPECT_EQ(remote.PathResource(Language::Russian, true, false), "texts/russian_2");
  EXPECT_EQ(settings.localized_text_path.PathResource(Language::Russian, true, false), "LanguageText/Textrussian");
  // None adds no language name, which leaves the bare path.
  EXPECT_EQ(settings.localized_text_path.PathResource(Language::None, true, false), "LanguageText/Text");
}

TEST_F(SettingsTest, TheStoreLinkFollowsThePlatform) {
  RestartOn(Platform::Android);
  EXPECT_THAT(ConstSettings::GetApplicationMarketURL(),
              testing::StartsWith("market://details?id=com.mirel.foodstands&"));
  MirelSettings::settings().android_store_host = "https://store.test";
  // The campaign values travel inside the single referrer parameter, so their = and & are escaped
  // as %3D and %26.
  EXPECT_EQ(ConstSettings::GetApplicationMarketURL(),
            "https://store.test/store/apps/details?id=com.mirel.foodstands"
            "&referrer=utm_source%3DOpenSelf%26utm_medium%3Dmirel_referral");

  // The iOS link needs the track id from this record, so it is cached before the restart.
  CacheStoreRecord(R"({"bundleId": "com.mirel.foodstands", "trackId": 77})");
  RestartOn(Platform::Ios);
  MirelSettings::settings().ios_store_host = "https://apps.test";
  MirelSettings::settings().dynamic_link_host = "https://link.test";
  EXPECT_EQ(ConstSettings::GetApplicationMarketURL(),
            "https://link.test/?link=https://apps.test/app/id77&ibi=77&isi=77"
            "&utm_source=OpenSelf&utm_medium=mirel_referral&efr=1");

  // This record names another bundle, and the link comes out empty with an error.
  CacheStoreRecord(R"({"bundleId": "com.other", "trackId": "78"})");
  Restart();
  ExpectError("GetMarketURL( app_alias ) is empty");
  EXPECT_EQ(ConstSettings::GetApplicationMarketURL(), "");
}

TEST_F(OutreachTest, ADamagedStoreRecordIsLoggedAndIgnored) {
  ExpectError("Read AppStore Info from Cache");
  // A text cut off inside a string, a track id of the wrong type, and 100,000 nested arrays, deep
  // enough to exhaust the stack of a parser that recurses without a limit.
  for (const std::string& json : {std::string(R"({"trackId": "7)"), std::string(R"({"trackId": []})"),
                                  std::string(100'000, '[') + std::string(100'000, ']')}) {
    CacheStoreRecord(json);
    // Clears earlier events, so the count below is for this record alone.
    TakeEvents();
    EXPECT_FALSE(AppStore::ApplicationInfo::GetCurrent());
    EXPECT_EQ(LogLines().size(), 1u);
  }
}

TEST_F(OutreachTest, TheEnabledAdvertisementsAreStoredAndNarrowed) {
  // The older AdmobDisabled key still counts as no advertisements until SetEnabledAds replaces it.
  StartWithPreferences(R"({"AdmobDisabled": 1})");
  EXPECT_EQ(AdsInterop::enabledAds(), AdTypeFlags::None);
  AdsInterop::SetEnabledAds(AdTypeFlags::Small | AdTypeFlags::Native);
  EXPECT_FALSE(Preferences::Has("AdmobDisabled"));
  Restart();
  // Only what is both stored and asked for remains: Small and Native against Small and Rewarded
  // leave Small.
  EXPECT_EQ(AdsInterop::InitAndGetAd(AdTypeFlags::Small | AdTypeFlags::Rewarded, AdTypeFlags::None),
            AdTypeFlags::Small);
  EXPECT_EQ(Preferences::GetInt("typesadsavailable"), 1);
}

TEST_F(OutreachTest, VibrationNeedsAndroidThePlayersConsentAndAWorkingDevice) {
  Vibration::Vibrate(20);
  RestartOn(Platform::Android);
  Vibration::Vibrate(20);
  Vibration::SetEnabled(false, true);
  Restart();
  Vibration::Vibrate(20);
  // One call out of three: the first came before the switch to Android, and the last after a
  // refusal that outlived the restart.
  EXPECT_THAT(OutsideCalls(), testing::ElementsAre("vibration.Vibrate"));

  ExpectError("class not found!");
  Vibration::SetEnabled(true, false);
  Vibration::SetBridge([](auto...) { throw std::runtime_error("missing"); });
  Vibration::Vibrate(20);
  // After the bridge has failed, even the player's consent doesn't turn vibration on again.
  Vibration::SetEnabled(true, true);
  EXPECT_FALSE(Vibration::IsEnabled());
}

}  // namespace
