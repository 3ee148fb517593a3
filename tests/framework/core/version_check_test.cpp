/*
 * Runs the start-up version check against a local server that plays the store page. The fixture
 * writes the server's address into the project settings, so each start reads it, and
 * CheckAtStartUp loads the menu, starts the check and waits for it to finish. A check leaves its
 * result in preferences, in the log and perhaps in a warning panel, and the tests compare these
 * with the page that was served.
 */
#include <thread>

#include "engine/system/preferences.h"
#include "framework/core/panels/warning_panel.h"
#include "framework/core/store/check_version_module.h"
#include "framework/core/store/update_app_button.h"
#include "tests/framework/core/core_test.h"
#include "tests/framework/with_sound.h"
#include "tests/support/local_server.h"

using namespace Mirel;

namespace {

constexpr char kVersionKey[] = "requereVersionUpdateStr";

// Pads the text after the marker with spaces to 200 characters, so that a short version alone
// doesn't make a page look cut off.
std::string PageWith(std::string_view afterMarker) { return fmt::format("<div>Current Version<{:<200}", afterMarker); }
std::string PageOf(std::string_view version) { return PageWith(fmt::format("/div><span><b>{}</b>", version)); }

class VersionCheckTest : public WithSound<CoreTest> {
 protected:
  VersionCheckTest() {
    options.platform = Platform::Android;
    options.online = true;
    options.components.Add<WarningPanel>();
    options.components.Add<UpdateAppButton>();
    WriteContent("framework/resources/ProjectSettings.yaml", "android_store_host: " + server.Url());
    WriteContent("Menu.scene.yaml", "- {name: canvas, Canvas: {}, children: [{name: update, UpdateAppButton: {}}]}");
  }

  // Polls until no routine is left, at most 5000 times with a sleep of 2 ms, so a stuck download
  // gives up after 10 seconds or a little more. A check that starts no routine passes straight
  // through.
  void CheckAtStartUp() {
    World::LoadNow("Menu");
    CheckVersionModule::StaticAwake();
    Step();
    // The download takes real time.
    for (int tries = 0; tries < 5000 && Routines::Count() > 0; ++tries) {
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
      Step();
    }
    Wait(1);
  }

  LocalServer server;
};

TEST_F(VersionCheckTest, ANewerVersionIsOfferedAtEveryStartAndAskedForOnceADay) {
  server.Serve("/store/apps/details", PageOf("9.2.4"));
  for (int start = 0; start < 2; ++start) {
    Restart();
    CheckAtStartUp();
    ASSERT_TRUE(WarningPanel::agent());
    Tap("Buttons/Cancel");
    Wait(1);
    EXPECT_FALSE(WarningPanel::agent());
    // Drops what the start recorded, so the button's link is the only outside call left to
    // compare.
    TakeEvents();
    Tap("update");
    EXPECT_THAT(OutsideCalls(), testing::ElementsAre("link.open"));
  }
  // One request for two starts: the second prompt comes from the stored version.
  EXPECT_THAT(server.Requests(), testing::ElementsAre(testing::HasSubstr("details?id=com.mirel.foodstands&hl=en")));
}

TEST_F(VersionCheckTest, AfterTwoWeeksThePromptOnlyQuits) {
  options.online = false;
  // Offline, the stored version and date are enough to bring up the prompt.
  StartWithPreferences(R"({"requereVersionUpdateStr": "9.0", "dateFirstRequereUpdate": "-8586237700854775808"})");
  CheckAtStartUp();
  // A tap in the corner, outside the buttons, must not close the panel, as Cancel is needed next.
  Tap(Vec2(5, 5));
  Wait(1);
  Tap("Buttons/Cancel");
  EXPECT_TRUE(Runtime::Current().QuitRequested());
}

TEST_F(VersionCheckTest, NoOtherPagePromptsAndOnlyADamagedOneLeavesTheStoredVersion) {
  struct Case {
    std::string page;
    int status;
    // Part of the expected log line, also used to name the case when it fails.
    std::string_view line;
    bool keepsStored;
  };
  const Case cases[] = {
      {PageOf("0.9.9"), 200, "'0.9.9' no update required.", false},
      {PageOf("9.2.4"), 500, "Check version on market failed! Error:", false},
      {PageWith("/div><b>Varies</b>"), 200, "not found version", false},
      {PageOf("9.10.2"), 200, "wrong version size 6 chars.", true},
      {PageOf("9.x.4"), 200, "not a dotted number", true},
      {PageOf("9.2.4").substr(0, 60), 200, "cut off", true},
      {PageWith(fmt::format("{:119}>9.2.4<", "")), 200, "out of reach", true},
  };
  for (const char* error : {"not a dotted number", "cut off", "out of reach"}) ExpectError(error);
  for (const Case& each : cases) {
    SCOPED_TRACE(each.line);
    server.Serve("/store/apps/details", each.page, each.status);
    StartWithPreferences(R"({"requereVersionUpdateStr": "8.0"})");
    TakeEvents();
    CheckAtStartUp();
    EXPECT_THAT(LogLines(), testing::Contains(testing::HasSubstr(std::string(each.line))));
    EXPECT_EQ(Preferences::GetText(kVersionKey), each.keepsStored ? "8.0" : "");
    // An answer with status 200 counts as a check even if its page is useless. A failed request
    // doesn't, so the date stays unset.
    EXPECT_EQ(Preferences::Has("dateVersLastCheck"), each.status == 200);
    EXPECT_FALSE(WarningPanel::agent());
  }
}

TEST_F(VersionCheckTest, WithoutAnAddressNothingIsAskedAndABadStoredVersionIsDropped) {
  // The first part is too large for a 64-bit integer and the second is no number.
  StartWithPreferences(R"({"requereVersionUpdateStr": "99999999999999999999.x"})");
  // Cleared after the start, because the start reads the address from the settings file.
  MirelSettings::settings().android_store_host.clear();
  TakeEvents();
  CheckAtStartUp();
  EXPECT_EQ(LogLines().size(), 1u);
  EXPECT_FALSE(World::Get("update").IsOn());
  EXPECT_FALSE(WarningPanel::agent());
}

}  // namespace
