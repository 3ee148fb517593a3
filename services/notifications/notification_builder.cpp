/*
 * Books a notification for tomorrow at a configured minute of the day. OnCreate, on Android and if
 * `awakeBuild` is set, leaves the work to a delayed call, while Build does it at once with no
 * platform check of its own; both choose the text by the device's language and end in Schedule.
 * For a repeating notification Schedule keeps a marker in the preferences, so that later loads do
 * not book it again.
 */
#include "services/notifications/notification_builder.h"

#include <ctime>

#include "engine/content/fields.h"
#include "engine/runtime.h"
#include "engine/system/preferences.h"
#include "framework/core/services/delayed_call_handler.h"

namespace Mirel {
namespace {

constexpr float kBuildDelay = 3;

// Owns the delayed builds, which outlive their scenes.
struct Scheduler : Tracked {};

// Works in local time. mktime carries fields that are out of range: 630 minutes become 10:30, and
// day 32 of January becomes 1 February. A tm_isdst of -1 makes it work out whether summer time
// applies on that day, which may differ from today.
std::chrono::system_clock::time_point Tomorrow(std::int64_t minutesAfterMidnight) {
  const std::time_t now = std::time(nullptr);
  std::tm today{};
  localtime_r(&now, &today);
  std::tm target{.tm_min = static_cast<int>(minutesAfterMidnight),
                 .tm_mday = today.tm_mday + 1,
                 .tm_mon = today.tm_mon,
                 .tm_year = today.tm_year,
                 .tm_isdst = -1};
  return std::chrono::system_clock::from_time_t(std::mktime(&target));
}

void Schedule(NativeNotifications::Builder record, const std::optional<NotificationBuilder::LocalizedNotify>& text) {
  const bool repeats = record.repeatRate != 0;
  // By the id as it is configured: a drawn one would differ at every load.
  const std::string marker = fmt::format("BuildNotify_{}", record.id);
  if (repeats && Preferences::Has(marker)) return;
  if (!text) return Log::Error("NotificationBuilder: localized text for not found.");

  record.title = text->title;
  record.message = text->message;
  // The marker is written after Build has returned true, so a failed attempt is repeated at the
  // next load.
  if (record.TargetTime(Tomorrow(record.targetTime)).Build() && repeats) Preferences::SetText(marker, "1");
}

}  // namespace

void NotificationBuilder::OnCreate() {
  if (!awakeBuild || Application::RunsOn() != Platform::Android) return;
  // The closure holds copies, because the component may be gone with its scene when the delay is
  // over.
  const auto build = [record = info, text = SelectText(Application::DeviceLanguage())] { Schedule(record, text); };
  DelayedCallHandler::Invoke({Runtime::State<Scheduler>(), build}, kBuildDelay, Clock::Game, true);
}

void NotificationBuilder::Build() const { Schedule(info, SelectText(Application::DeviceLanguage())); }

std::optional<NotificationBuilder::LocalizedNotify> NotificationBuilder::SelectText(std::string_view lang) const {
  for (const std::string_view wanted : {lang, std::string_view("English")}) {
    const auto found = std::ranges::find(localizedText, wanted, &LocalizedNotify::lang);
    if (found != localizedText.end()) return *found;
  }
  if (localizedText.empty()) return std::nullopt;
  return localizedText.front();
}

void NotificationBuilder::ListFields(Fields& fields) {
  fields.Optional("awakeBuild", awakeBuild);
  fields.Optional("info", info);
  fields.Optional("localizedText", localizedText);
}

void NotificationBuilder::LocalizedNotify::ListFields(Fields& fields) {
  fields.Required("lang", lang);
  fields.Required("title", title);
  fields.Required("message", message);
}

}  // namespace Mirel
