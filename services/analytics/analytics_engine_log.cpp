/*
 * Passes events from the analytics hub on to the engine's analytics service. Subscrbe sets the iOS
 * limits and hooks Log to the hub; Send then builds the list of values and hands it over, even
 * when it is empty.
 */
#include "services/analytics/analytics_engine_log.h"

#include "framework/core/base/catched_exception.h"
#include "framework/core/settings/awake_static.h"
#include "services/analytics/analytics_manager.h"
#include "services/outside/analytics_services.h"
#include "services/outside/outside_service.h"

namespace Mirel::AnalyticsLog::AnalyticsEngineLog {
namespace {

struct Channel : Tracked {};

EngineAnalytics::Value Converted(const EventValue& value) {
  // Only these two types keep their form. A 64-bit 5 goes out as the text "5", and no value as an
  // empty text.
  if (const auto* integer = std::get_if<std::int32_t>(&value)) return *integer;
  if (const auto* number = std::get_if<float>(&value)) return *number;
  return TextForm(value);
}

void Send(const std::string& event, const EventFields& fields) {
  EngineAnalytics::Values values;
  if (event == EnumName(AnalyticsEvents::LogScreen)) {
    if (!fields || fields->empty()) return;
    // A screen event carries its message alone; other fields are left out.
    values.emplace_back("screen", Converted(MessageOf(fields)));
  } else if (fields && !AnalyticsManager::IsSentBare(event)) {
    for (const auto& [key, value] : *fields) values.emplace_back(key, Converted(value));
  }
  Outside::Get<EngineAnalytics>().Send(event, values);
}

void Log(const std::string& event, const EventFields& fields) {
  Utils::Attempt("Engine analytics", [&] { Send(event, fields); });
}

}  // namespace

void Subscrbe() {
  AwakeStatic::Done();
  if (Application::RunsOn() == Platform::Ios) {
    Outside::Get<EngineAnalytics>().LimitTracking(true);
    Outside::Get<EngineAnalytics>().CollectDeviceStatistics(false);
  }
  // Removing before adding keeps a repeated call from hooking Log up twice.
  AnalyticsManager::OnLogEvent().Remove(Runtime::State<Channel>(), Log);
  AnalyticsManager::OnLogEvent().Add(Runtime::State<Channel>(), Log);
}

}  // namespace Mirel::AnalyticsLog::AnalyticsEngineLog
