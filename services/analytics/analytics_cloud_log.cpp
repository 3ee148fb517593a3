/*
 * Passes events from the analytics hub on to the cloud service. Subscribe hooks Log to the hub
 * once; Log shortens the event's name, and Send converts the fields to the service's value types.
 * Screen views take their own path, because the service has its own names for them.
 */
#include "services/analytics/analytics_cloud_log.h"

#include "framework/core/base/catched_exception.h"
#include "services/analytics/analytics_manager.h"
#include "services/outside/analytics_services.h"
#include "services/outside/outside_service.h"
#include "services/text_cut.h"

namespace Mirel::AnalyticsLog::AnalyticsCloudLog {
namespace {

constexpr std::size_t kLongestText = 100;

struct Channel : Tracked {
  bool subscribed = false;
};

std::string_view Trimmed(std::string_view text) {
  constexpr std::string_view kBlanks = " \t\n\v\f\r";
  // For text of blanks only, the search gives npos, and the minimum turns that into the whole
  // length. The next search then also gives npos, and adding 1 wraps to 0, so the result is empty.
  // "  ab " loses 2 characters in front, and then keeps 1 + 1 = 2.
  text.remove_prefix(std::min(text.find_first_not_of(kBlanks), text.size()));
  return text.substr(0, text.find_last_not_of(kBlanks) + 1);
}

CloudAnalytics::Value Converted(const EventValue& value) {
  if (std::holds_alternative<std::monostate>(value)) return std::int64_t{0};
  if (const auto* integer = std::get_if<std::int32_t>(&value)) return std::int64_t{*integer};
  if (const auto* integer = std::get_if<std::int64_t>(&value)) return *integer;
  if (const auto* number = std::get_if<float>(&value)) return double{*number};
  if (const auto* number = std::get_if<double>(&value)) return *number;
  // Strings and bools end here as text, so true becomes "True". Blanks go before the cut, so they
  // take up none of the 100 characters.
  return FirstCharacters(Trimmed(TextForm(value)), kLongestText);
}

void SendScreenView(CloudAnalytics& service, const EventFields& fields) {
  // Absent fields pass this test, but MessageOf throws for them, so the loop below runs only when
  // a message exists.
  if (fields && fields->empty()) return;
  const CloudAnalytics::ScreenViewNames names = service.ScreenView();
  CloudAnalytics::Values parameters;
  parameters.emplace_back(names.screenName, TextForm(MessageOf(fields)));
  parameters.emplace_back(names.screenClass, "game.scene");
  for (const auto& [key, value] : *fields) {
    // The message has already gone out as the screen name.
    if (key != kMessageField) parameters.emplace_back(key, Converted(value));
  }
  service.Send(names.event, parameters);
}

void Send(const std::string& event, const EventFields& fields) {
  CloudAnalytics& service = Outside::Get<CloudAnalytics>();
  if (event == EnumName(AnalyticsEvents::LogScreen)) return SendScreenView(service, fields);
  CloudAnalytics::Values parameters;
  if (fields && !AnalyticsManager::IsSentBare(event)) {
    for (const auto& [key, value] : *fields) parameters.emplace_back(key, Converted(value));
  }
  service.Send(event, parameters);
}

void Log(const std::string& event, const EventFields& fields) {
  Utils::Attempt("Cloud analytics", [&] { Send(FirstCharacters(event, AnalyticsManager::kLongestName), fields); });
}

}  // namespace

void Subscribe() {
  Channel& channel = Runtime::State<Channel>();
  if (channel.subscribed) return;
  // On the desktop nothing is ever sent, and the line would only alarm a parent.
  if (Application::IsMobile()) ::Log::Info("Initialising the cloud services");
  // Both names must match those in FindEvent to the letter, or it throws.
  AnalyticsManager::FindEvent("Mirel.AnalyticsManager, Mirel.Basement", "OnLogEvent").Add(channel, Log);
  // Set last, so that a failed lookup leaves a later call free to try again.
  channel.subscribed = true;
}

}  // namespace Mirel::AnalyticsLog::AnalyticsCloudLog
