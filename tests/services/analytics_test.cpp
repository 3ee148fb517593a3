/*
 * Checks what the two analytics channels, Engine() and Cloud(), pass on to their services for the
 * same events, and what the journal on disk keeps of the outgoing calls. Tests log through
 * AnalyticsManager and compare the recorded calls as text, in order. StartQuietly first throws the
 * start-up events away, so that a test sees its own alone.
 */
#include <fstream>

#include "services/analytics/analytics_engine_log.h"
#include "services/analytics/analytics_manager.h"
#include "services/outside/analytics_services.h"
#include "services/outside/call_journal.h"
#include "tests/services/services_test.h"

using namespace Mirel;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class AnalyticsTest : public ServicesTest {
 protected:
  void StartQuietly() {
    Start();
    Wait(2);
    TakeEvents();
  }

  std::vector<std::string> Engine() const { return Calls("engine_analytics", "send"); }
  std::vector<std::string> Cloud() const { return Calls("cloud_analytics", "send"); }
};

TEST_F(AnalyticsTest, BothChannelsReportTheStartAndEachScene) {
  options.platform = Platform::Ios;
  Start();
  EXPECT_THAT(Calls("engine_analytics", "limit_tracking"), ElementsAre("[true]"));
  AnalyticsLog::AnalyticsEngineLog::Subscrbe();
  Wait(2);
  // Set after the MainMenu event, so the suffix _2 shows on Jukebox alone.
  AnalyticsManager::SetGameMode(2);
  Open("Jukebox");
  EXPECT_THAT(Engine(),
              ElementsAre(R"(["LogScreen",{"screen":"InitScene"}])", R"(["StartApplication"])",
                          R"(["LogScreen",{"screen":"MainMenu"}])", R"(["LogScreen",{"screen":"Jukebox_2"}])"));
  EXPECT_THAT(Cloud(), ElementsAre(R"(["StartApplication"])",
                                   R"(["screen_shown",{"screen":"MainMenu","screen_kind":"game.scene"}])",
                                   R"(["screen_shown",{"screen":"Jukebox_2","screen_kind":"game.scene"}])"));
}

TEST_F(AnalyticsTest, EachChannelConvertsTheValuesForItsService) {
  StartQuietly();
  // The space reveals the order of steps: Cloud trims, then cuts to 100 x, where cutting first
  // would leave 99. Engine sends all 151 characters.
  const std::string text = " " + std::string(150, 'x');
  // 1 << 40 is 1099511627776, which goes to Engine as text and to Cloud as a number; the empty
  // value becomes an empty text and 0.
  const EventFields fields{{{"big", std::int64_t{1} << 40}, {"half", 0.5f}, {"none", {}}, {"text", text}}};
  AnalyticsManager::Log("Custom", fields);
  AnalyticsManager::Log("StartApplication", fields);
  EXPECT_THAT(Engine(), ElementsAre(R"(["Custom",{"big":"1099511627776","half":0.5,"none":"","text":")" + text + "\"}]",
                                    R"(["StartApplication"])"));
  EXPECT_THAT(Cloud(), ElementsAre(R"(["Custom",{"big":1099511627776,"half":0.5,"none":0,"text":")" +
                                       std::string(100, 'x') + "\"}]",
                                   R"(["StartApplication"])"));
}

TEST_F(AnalyticsTest, BadEventsAndABrokenServiceAreLoggedAndCostNothingElse) {
  StartQuietly();
  ExpectError("Param names can be 1..40 characters long!");
  // One character over the limit; the name of 40 further down still passes.
  AnalyticsManager::Log(std::string(41, 'n'));
  AnalyticsManager::Log("");
  ExpectError("Cloud analytics");
  AnalyticsManager::Log(AnalyticsEvents::LogScreen);
  EXPECT_THAT(OutsideCalls(), IsEmpty());

  struct Broken : AnalyticsLog::EngineAnalytics {
    void Send(const std::string&, const Values&) override { throw std::runtime_error("out of order"); }
    void LimitTracking(bool) override {}
    void CollectDeviceStatistics(bool) override {}
  };
  Outside::PlugIn<AnalyticsLog::EngineAnalytics>(std::make_unique<Broken>());
  ExpectError("out of order");
  AnalyticsManager::Log(std::string(40, 'n'));
  // The engine service threw, yet the cloud got the event, so one channel's failure does not stop
  // the other.
  EXPECT_EQ(Cloud().size(), 1u);
}

TEST_F(AnalyticsTest, TheJournalKeepsTheNewestCallsWithinItsBound) {
  StartQuietly();
  // The byte 0xff is never valid UTF-8, so the journal must also cope with text that JSON cannot
  // hold as it is.
  for (int i = 0; i < 1000; ++i) AnalyticsManager::Log(AnalyticsEvents::Promo, std::string(500, '\xff'));
  AnalyticsManager::Log("Last");
  for (const char* file : {CallJournal::kFile, CallJournal::kOlderFile}) {
    EXPECT_LE(std::filesystem::file_size(DataFolder() / file), CallJournal::kLargestBytes);
  }
  std::ifstream journal(DataFolder() / CallJournal::kFile);
  nlohmann::json last;
  // A broken line makes parse throw, so this checks the whole file as well; the last line read is
  // the newest call.
  for (std::string line; std::getline(journal, line);) last = nlohmann::json::parse(line);
  EXPECT_EQ(last["arguments"][0], "Last");
}

}  // namespace
