/*
 * Writes analytics events to the call journal in place of sending them. Both services share
 * RecordEvent and differ in the service name they pass and in the number types of their values.
 * The classes stay hidden in this file and are reached through the interfaces that MakeStandIn
 * returns.
 */
#include <nlohmann/json.hpp>

#include "services/outside/analytics_services.h"
#include "services/outside/call_journal.h"

namespace Mirel::AnalyticsLog {
namespace {

using Json = nlohmann::ordered_json;

constexpr char kEngineService[] = "engine_analytics";
constexpr char kCloudService[] = "cloud_analytics";

// A template because the two Values types are unrelated: one holds 32-bit integers and floats, the
// other 64-bit integers and doubles.
template <class Values>
void RecordEvent(std::string_view service, const std::string& event, const Values& values) {
  Json arguments = Json::array({event});
  for (const auto& entry : values) {
    // Element 1 comes into being with the first value: the JSON library extends the array with
    // null and turns that into an object. So "win" with level 3 gives ["win", {"level": 3}], and
    // with no values just ["win"]. Of two values with the same name the later one stays.
    std::visit([&](const auto& value) { arguments[1][entry.first] = value; }, entry.second);
  }
  CallJournal::Record(service, "send", arguments);
}

class LocalEngineAnalytics final : public EngineAnalytics {
  void Send(const std::string& event, const Values& values) override { RecordEvent(kEngineService, event, values); }
  void LimitTracking(bool limit) override {
    CallJournal::Record(kEngineService, "limit_tracking", Json::array({limit}));
  }
  void CollectDeviceStatistics(bool collect) override {
    CallJournal::Record(kEngineService, "collect_device_statistics", Json::array({collect}));
  }
};

class LocalCloudAnalytics final : public CloudAnalytics {
  void Send(const std::string& event, const Values& values) override { RecordEvent(kCloudService, event, values); }
  ScreenViewNames ScreenView() const override { return {"screen_shown", "screen", "screen_kind"}; }
};

}  // namespace

std::unique_ptr<EngineAnalytics> EngineAnalytics::MakeStandIn() { return std::make_unique<LocalEngineAnalytics>(); }
std::unique_ptr<CloudAnalytics> CloudAnalytics::MakeStandIn() { return std::make_unique<LocalCloudAnalytics>(); }

}  // namespace Mirel::AnalyticsLog
