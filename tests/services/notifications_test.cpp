/*
 * Checks when reminders are scheduled on Android and how a failing plug-in is handled, by reading
 * back the calls sent to the notification service. StartIn runs a scene with a single
 * NotificationBuilder, Scheduled decodes the records of the calls, and BrokenBridge takes the
 * place of the Android side where a call has to fail.
 */
#include <ctime>

#include "framework/outreach/vibration.h"
#include "services/notifications/native_notifications.h"
#include "tests/services/services_test.h"

using namespace Mirel;

namespace {

// Plays two faults: with false the plug-in's class is missing, with true it is found but Invoke
// throws.
struct BrokenBridge : AndroidBridge {
  explicit BrokenBridge(bool found) : hasClass(found) {}
  bool HasClass(std::string_view) override { return hasClass; }
  Reference ReadField(std::string_view, std::string_view) override { return {}; }
  std::string Invoke(std::string_view, std::string_view, const Arguments&) override {
    throw std::runtime_error("out of order");
  }

  bool hasClass;
};

class NotificationsTest : public ServicesTest {
 protected:
  void StartIn(std::string_view fields) {
    // Doubled braces come out of fmt as single ones, so "info: {repeatRate: 5}" ends up as
    // "NotificationBuilder: {info: {repeatRate: 5}}".
    WriteContent("Test.scene.yaml", fmt::format("- {{name: reminder, NotificationBuilder: {{{}}}}}", fields));
    firstScene = "Test";
    Start();
  }

  std::vector<nlohmann::json> Scheduled() const {
    std::vector<nlohmann::json> records;
    for (const std::string& call : Calls("notifications", "initNotification")) {
      // The second argument is a string that itself holds JSON, hence the two rounds of parsing.
      records.push_back(nlohmann::json::parse(nlohmann::json::parse(call)[1].get<std::string>()));
    }
    return records;
  }
};

TEST_F(NotificationsTest, TheMenuSchedulesOneForTomorrowEvenIfItIsLeftAtOnce) {
  for (const char* language : {"German", "Russian"}) {
    options.language = language;
    Start();
    Open("Jukebox");
    Wait(3);
  }
  ASSERT_EQ(Scheduled().size(), 2u);
  EXPECT_EQ(Calls("notifications", "cancelObsoleteNotifications").size(), 1u);
  EXPECT_EQ(Scheduled()[0]["id"], Scheduled()[1]["id"]);
  EXPECT_THAT(Scheduled()[0]["message"].get<std::string>(), testing::StartsWith("The little guests"));
  EXPECT_THAT(Scheduled()[1]["message"].get<std::string>(), testing::StartsWith("Гости"));

  const std::time_t due = Scheduled()[0]["targetTime"].get<std::int64_t>() / 1000;
  EXPECT_EQ(std::localtime(&due)->tm_hour, 17);
  // Until 17 o'clock tomorrow it is 17 hours from just before midnight and 41 from just after it.
  // The bounds leave room for a change of the clocks.
  EXPECT_THAT((due - std::time(nullptr)) / 3600, testing::AllOf(testing::Ge(15), testing::Le(42)));
}

TEST_F(NotificationsTest, ARepeatingOneIsScheduledOnceEverButOnlyASuccessCounts) {
  constexpr char kRepeating[] = "info: {repeatRate: 5}, localizedText: [{lang: Russian, title: a, message: b}]";
  ExpectError("localized text for not found");
  StartIn("info: {repeatRate: 5}");
  Wait(4);

  ExpectError("Exeption in method initNotification with 2 args");
  ExpectError("out of order");
  StartIn(kRepeating);
  Preferences::SetInt("ObsoleteNotifications", 1);
  // Plugged in after the start but before the wait, in which the builder makes its call.
  Outside::PlugIn<AndroidBridge>(std::make_unique<BrokenBridge>(true));
  Wait(4);

  // Neither the missing text nor the broken call has used up the one time, so the first run
  // schedules. The count then stays at 1 through the other two.
  for (int run = 0; run < 3; ++run) {
    ++options.seed;
    StartIn(kRepeating);
    Wait(4);
    EXPECT_EQ(Scheduled().size(), 1u);
  }
}

TEST_F(NotificationsTest, AMissingPlugInIsLoggedOnceAndThenLeftAlone) {
  Start();
  Vibration::Vibrate(20);
  EXPECT_THAT(Calls("vibration", "Vibrate"), testing::ElementsAre("[20]"));

  Outside::PlugIn<AndroidBridge>(std::make_unique<BrokenBridge>(false));
  ExpectError("class not found");
  // Tried twice, since only a second attempt shows that the message is not logged again.
  for (int i = 0; i < 2; ++i) {
    EXPECT_FALSE(NativeNotifications::Builder("a", "b").DelaySeconds(10).Build());
    Vibration::Vibrate(20);
  }
  EXPECT_EQ(TimesLogged("Notification class not found"), 1);
  EXPECT_EQ(TimesLogged("Vibration class not found"), 1);
}

TEST_F(NotificationsTest, NothingIsScheduledWithoutATimeOrOffAndroid) {
  Start();
  ExpectError("without target time");
  EXPECT_FALSE(NativeNotifications::Builder().Build());
  options.platform = Platform::Ios;
  // The menu has time to run here as well, so a reminder of its own would turn up in the final
  // check if iOS were not left out.
  StartWithManager();
  EXPECT_FALSE(NativeNotifications::Builder("a", "b").DelaySeconds(10).Build());
  EXPECT_THAT(Scheduled(), testing::IsEmpty());
}

}  // namespace
