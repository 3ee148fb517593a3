/*
 * Takes localization from the choice of a language at first start, through reading, downloading
 * and caching text tables, to the controls with which the player changes it. InitLocalization has
 * to run after a start and after changes to the settings it uses; lookups made before it fail with
 * an error. Downloaded tables arrive later, so those tests wait until SceneLoader has no resources
 * outstanding before they read a string. The tables come from the shipped resources, from short
 * texts built here or from a local server.
 */
#include "engine/content/content.h"
#include "engine/system/preferences.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "framework/core/scenes/scene_loader.h"
#include "framework/core/settings/mirel_settings.h"
#include "framework/localization/lang_button.h"
#include "framework/localization/lang_toggle.h"
#include "framework/localization/languages.h"
#include "framework/localization/localization_manager.h"
#include "framework/localization/localization_resources.h"
#include "framework/localization/localized_label.h"
#include "framework/localization/sliding_panel.h"
#include "tests/support/engine_test.h"
#include "tests/support/local_server.h"

namespace Mirel::Localization {
namespace {

using Languages::Language;
using LocalizationManager::GetString;
using testing::Contains;
using testing::HasSubstr;

// Doubled braces are how fmt writes a single one. The text goes in unescaped, which lets a test
// place invalid bytes in the table.
std::string Table(std::string_view text) {
  return fmt::format(R"({{"data": [{{"key": "play_btn", "text": "{}"}}]}})", text);
}

class LocalizationTest : public EngineTest {
 protected:
  LocalizationTest() {
    options.components.Add<LangButton>();
    options.components.Add<LangToggle>();
    options.components.Add<LanguageText>();
    options.components.Add<LanguageTextKey>();
    options.components.Add<SlidingPanel>();
  }

  // Language and network are options that a start takes up, so they are set before Restart. The
  // prefix belongs to the settings of the new run and must be in place before InitLocalization
  // asks for a table.
  void StartWithTablesOn(const LocalServer& server, const std::string& device) {
    options.language = device;
    options.online = true;
    Restart();
    MirelSettings::settings().localized_text_path.prefix = server.Url("/texts/");
    InitLocalization();
  }

  void WaitForTables() {
    // A failed ASSERT leaves only this helper; the calling test goes on and fails at its own
    // checks.
    ASSERT_TRUE(WaitUntil([] { return !SceneLoader::IsResourcesAreWaiting(); }, 1e5f));
  }

  static const std::string& TextOf(std::string_view name) { return World::Get(name).Get<Label>().Text(); }
};

TEST_F(LocalizationTest, TheFirstStartPicksAndStoresTheClosestLanguage) {
  // Device names match in any case, and Ukrainian falls to Russian. Catalan and Basque fall to
  // English. A stored language beats the device, but an unknown number such as 999 or a value of
  // the wrong type counts as nothing stored.
  const std::tuple<const char*, const char*, Language> cases[] = {
      {"russian", "{}", Language::Russian},
      {"Ukrainian", "{}", Language::Russian},
      {"Catalan", "{}", Language::English},
      {"Basque", "{}", Language::English},
      {"Russian", R"({"CurrentLanguage": 10})", Language::English},
      {"Russian", R"({"CurrentLanguage": 15})", Language::German},
      {"Russian", R"({"CurrentLanguage": 999})", Language::Russian},
      {"Russian", R"({"CurrentLanguage": "English"})", Language::Russian},
  };
  for (const auto& [device, stored, expected] : cases) {
    SCOPED_TRACE(std::string(device) + stored);
    options.language = device;
    StartWithPreferences(stored);
    InitLocalization();
    EXPECT_EQ(Languages::GetLanguage(), expected);
    // Two frames are all the choice gets to reach the preferences before the run is killed.
    Step(2);
    KillAndRestart();
    EXPECT_EQ(Preferences::GetInt("CurrentLanguage"), static_cast<int>(expected));
  }
}

TEST_F(LocalizationTest, AChangeReplacesVoiceAndTextsAndIsAnnouncedOnce) {
  ExpectError("You try to get the AudioClip [zb-1] early");
  ExpectError("You try to get the string [play_btn] early");
  ExpectError("Language are not available for project German");
  EXPECT_FALSE(LocalizationManager::GetSound("zb-1"));
  // Before initialisation a lookup logs an error and returns the caller's default.
  EXPECT_EQ(GetString("play_btn", "Go"), "Go");

  InitLocalization();
  Tracked owner;
  std::vector<std::string> announced;
  // Reads the string inside the announcement, so the new table must already be in use when
  // listeners are told.
  LocalizationManager::OnLanguageLoaded().Add(owner, [&](Language) { announced.push_back(GetString("play_btn")); });
  for (const Language lang : {Language::English, Language::Russian, Language::German}) Languages::SetLanguage(lang);
  // Three changes, one announcement: English brings nothing new and German isn't available to the
  // project, so only Russian is announced.
  EXPECT_THAT(announced, testing::ElementsAre("Играть"));
  // Sounds are found whatever the case of their name: the clip asked for as "zb-1" above answers
  // to "ZB-1" too.
  EXPECT_EQ(LocalizationManager::GetSound("ZB-1")->File().parent_path().filename(), "Russian");
}

TEST_F(LocalizationTest, TheShippedTablesHaveTheSameKeys) {
  const auto keysOf = [](const char* path) {
    const auto table = LocalizationText::Read(Resources::LoadText(path).value(), TextFormat::JsonSingleRoot);
    // A multiset keeps duplicates, so a key entered twice in one table alone also shows as a
    // difference.
    std::multiset<std::string> keys;
    for (const LocalTextData& entry : table.value().data) keys.insert(entry.key);
    return keys;
  };
  EXPECT_EQ(keysOf("LanguageText/Textenglish"), keysOf("LanguageText/Textrussian"));
}

TEST_F(LocalizationTest, ATableAnswersWithItsFirstExactKey) {
  ExpectError("Text with key 'B'  does not exist .");
  const auto table = LocalizationText::Read(
      "<LocalizationText><data><LocalTextData><key>b</key><text>1 &amp; 2</text></LocalTextData>"
      "<LocalTextData><key>b</key><text>3</text></LocalTextData></data></LocalizationText>",
      TextFormat::XmlSeveralRoot);
  ASSERT_TRUE(table);
  // Of two entries with the same key the first wins, and &amp; is read as &.
  EXPECT_EQ(table->Item("b", ""), "1 & 2");
  EXPECT_EQ(table->Item("B", "other"), "other");
  // Keys differ by case, so "B" isn't found; without a default the answer is "####", which is easy
  // to spot on the screen.
  EXPECT_EQ(table->Item("B", ""), "####");
}

TEST_F(LocalizationTest, DamagedTablesDoNotRead) {
  // Covers empty input, wrong shapes and wrong types, then a table cut after its first key, a byte
  // that is not valid UTF-8, a well-formed table with a text of 3 << 20 = 3,145,728 characters,
  // deep nesting, unclosed XML and a foreign root.
  const std::string texts[] = {"",
                               "[]",
                               R"({"data": {}})",
                               R"({"data": [1]})",
                               R"({"data": [{"key": 1}]})",
                               Table("cut").substr(0, 30),
                               Table("\xff"),
                               Table(std::string(3 << 20, 'a')),
                               std::string(200000, '['),
                               "<LocalizationText><data>",
                               "<html><data/></html>"};
  for (const std::string& text : texts) {
    EXPECT_FALSE(LocalizationText::Read(text, TextFormat::JsonSingleRoot)) << text.substr(0, 40);
    // The same texts go through the XML reader, so JSON offered as XML has to fail as well.
    EXPECT_FALSE(LocalizationText::Read(text, TextFormat::XmlSingleRoot)) << text.substr(0, 40);
  }
}

TEST_F(LocalizationTest, AnUnsupportedFormatFailsWithoutHoldingUpTheNextScene) {
  ExpectError("are not supported text format Obsolete");
  MirelSettings::settings().locale_text_format = TextFormat::Obsolete;
  InitLocalization();
  // A table that failed must not stay counted as outstanding, or the next scene would wait for it
  // for good.
  EXPECT_FALSE(SceneLoader::IsResourcesAreWaiting());
  EXPECT_THAT(LogLines(), Contains(HasSubstr("Text file for English not found !")));
}

TEST_F(LocalizationTest, ADownloadedTableIsCachedAndADamagedCacheReplaced) {
  LocalServer server;
  server.Serve("/texts/english.json", Table("Fetched"));
  // Total requests after each start, as the server outlives the restarts: the first start
  // downloads, the second reads the cache and leaves the total at 1, and the third finds the
  // damaged cache and downloads again.
  for (const std::size_t requests : {1, 1, 2}) {
    if (requests == 2) {
      // The application version is part of the file name, so this path must be built the same way
      // as the cache builds it.
      const auto cache = Application::CacheFolder() / "CachedText" / ("english" + Application::Version() + ".t");
      platform::WriteFileSafely(cache, "{");
    }
    StartWithTablesOn(server, "English");
    WaitForTables();
    EXPECT_EQ(GetString("play_btn"), "Fetched");
    EXPECT_EQ(server.Requests().size(), requests);
  }
}

TEST_F(LocalizationTest, AFailedDownloadFallsBackOnTheMainLanguage) {
  LocalServer server;
  server.Serve("/texts/english.json", Table("Fetched"));
  // The request itself succeeds, but the page is no table. That has to count as a failed download,
  // logged once and answered with the English text.
  server.Serve("/texts/russian.json", "<html>Sign in</html>");
  StartWithTablesOn(server, "Russian");
  WaitForTables();
  EXPECT_EQ(GetString("play_btn"), "Fetched");
  EXPECT_THAT(LogLines(), Contains(HasSubstr("Text file for Russian not found !")).Times(1));
}

TEST_F(LocalizationTest, ATableThatArrivesAfterThePlayerChangedBackIsNotUsed) {
  LocalServer server;
  server.Serve("/texts/english.json", Table("Wanted"));
  server.Serve("/texts/russian.json", Table("Late"));
  StartWithTablesOn(server, "English");
  WaitForTables();
  Languages::SetLanguage(Language::Russian);
  // Changes back at once, while the Russian table may still be on its way; its arrival must not
  // replace the English one.
  Languages::SetLanguage(Language::English);
  WaitForTables();
  EXPECT_EQ(GetString("play_btn"), "Wanted");
}

TEST_F(LocalizationTest, ThePlayerOpensTheListAndPicksALanguage) {
  InitLocalization();
  World::LoadNow("LanguageControls");
  Step();
  EXPECT_EQ(TextOf("name"), "Language: English");
  EXPECT_FALSE(World::Get("German").IsOn());

  Tap("flag");
  Wait(0.6f);
  const Object& list = World::Get("list");
  EXPECT_EQ(list.LocalPosition(), Vec2(0, -300));
  EXPECT_EQ(World::Get("arrow").LocalTurn(), 180);
  // The list opens with the current language in its middle, to within one unit.
  EXPECT_NEAR(Screen::Middle(World::Get("English")).y, Screen::Of(list).y, 1);
  // Tapping the language already in use must not switch its toggle off.
  Tap("English");
  EXPECT_TRUE(World::Get("English").Get<Toggle>().IsOn());

  // Drags 60 + 160 = 220 upwards to bring Russian within reach of a tap.
  Drag(Screen::Of(list) - Vec2(0, 60), Screen::Of(list) + Vec2(0, 160));
  Wait(1);
  Tap("Russian");
  EXPECT_FALSE(World::Get("English").Get<Toggle>().IsOn());
  EXPECT_EQ(World::Get("flag").Get<Image>().Shown()->Name(), "russian");
  EXPECT_EQ(TextOf("name"), "Язык: Русский");
  EXPECT_EQ(TextOf("play"), "Играть");
  // This label keeps its own text through the change of language.
  EXPECT_EQ(TextOf("own"), "Hello");

  Tap("flag");
  // The second tap comes 0.2 seconds after the first, within the 0.6 this test allows for a slide.
  // The list must still end exactly at its open place.
  Wait(0.2f);
  Tap("flag");
  Wait(0.6f);
  EXPECT_EQ(list.LocalPosition(), Vec2(0, -300));
}

TEST_F(LocalizationTest, WithOneLanguageThereIsNothingToChoose) {
  MirelSettings::settings().available_languages = {Language::Russian};
  InitLocalization();
  World::LoadNow("LanguageControls");
  // Russian is used because it is the only language available, and the whole setting is hidden.
  EXPECT_EQ(TextOf("play"), "Играть");
  EXPECT_FALSE(World::Get("setting").IsOn());
}

}  // namespace
}  // namespace Mirel::Localization
