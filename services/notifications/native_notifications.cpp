/*
 * Passes notifications to an Android plug-in class through the bridge. A Builder gathers the
 * fields, Build() turns them into one JSON argument, and CallNative() makes this and the other
 * plug-in calls. A missing class or an exception there sets a flag in the runtime state, after
 * which further calls return nothing without trying. A target time has to be set before Build().
 */
#include "services/notifications/native_notifications.h"

#include <nlohmann/json.hpp>

#include "engine/base/random.h"
#include "engine/content/fields.h"
#include "engine/system/preferences.h"
#include "framework/core/base/catched_exception.h"
#include "framework/core/base/utils.h"
#include "services/outside/call_journal.h"
#include "services/outside/outside_service.h"

namespace Mirel::NativeNotifications {
namespace {

constexpr std::string_view kObsoleteKey = "ObsoleteNotifications";

struct PlugIn {
  bool valid_class = true;
};

// Lower ids are left for the records that name their own.
int DrawId() { return Random::Int(50, 1500); }

// Content files hold minutes and intervals, which fit an int.
void ListNumber(Fields& fields, std::string_view name, std::int64_t& value) {
  int number = static_cast<int>(value);
  fields.Optional(name, number);
  value = number;
}

}  // namespace

std::optional<std::string> CallNative(std::string_view nameMethod, AndroidBridge::Arguments args) {
  bool& valid = Runtime::State<PlugIn>().valid_class;
  // Another platform returns here without touching the flag, which records failures of the plug-in
  // alone.
  if (!valid || Application::RunsOn() != Platform::Android) return std::nullopt;
  // Counted before the activity is inserted, with 1 added for it, so that the message below is
  // right wherever the exception came from.
  const std::size_t count = args.size() + 1;
  try {
    AndroidBridge& bridge = Outside::Get<AndroidBridge>();
    if (bridge.HasClass(AndroidBridge::kNotificationClass)) {
      // Reading the activity goes through the bridge as well, so it stays inside the try block.
      args.insert(args.begin(), GetActivity());
      return bridge.Invoke(AndroidBridge::kNotificationClass, nameMethod, args);
    }
    Log::Error("NativeNotifications: {} class not found", AndroidBridge::kNotificationClass);
  } catch (const std::exception& e) {
    Log::Error("NativeNotifications: Exeption in method {} with {} args\n", nameMethod, count);
    Utils::LogException(e, "NativeNotifications");
  }
  // Reached when the class is missing or something was thrown; a call that succeeds has returned
  // above.
  valid = false;
  return std::nullopt;
}

void CancelObsoleteNotifications() { CallNative("cancelObsoleteNotifications"); }

// No call and an empty answer look the same to the caller.
std::string GetAllNotifications() { return CallNative("getAllSavedNotificationsString").value_or(""); }

AndroidBridge::Reference GetActivity() {
  return Outside::Get<AndroidBridge>().ReadField(AndroidBridge::kPlayerClass, "currentActivity");
}

Builder::Builder(std::string titleLine, std::string body)
    : id(DrawId()), title(std::move(titleLine)), message(std::move(body)) {}

Builder& Builder::DelayMillis(std::int64_t delay) {
  // The delay runs from this call, not from Build(), and replaces an earlier target:
  // DelaySeconds(60) and then DelaySeconds(90) give 90000 ms from the second call, not 150000.
  TargetTime(std::chrono::system_clock::now()).targetTime += delay;
  return *this;
}

Builder& Builder::TargetTime(std::chrono::system_clock::time_point time) {
  targetTime = std::chrono::duration_cast<std::chrono::milliseconds>(time.time_since_epoch()).count();
  return *this;
}

bool Builder::Build() {
  // The clean-up runs once per stored flag. The flag is set first and the outcome is not looked
  // at, so a failed attempt is not repeated.
  if (Utils::StoredInt(kObsoleteKey) != 1) {
    Preferences::SetInt(kObsoleteKey, 1);
    CancelObsoleteNotifications();
  }
  // 0 is the field's default and means that neither a time nor a delay was given.
  if (targetTime == 0) {
    Log::Error("NativeNotifications: Unable to build a notification without target time.");
    return false;
  }
  // For a builder made without arguments whose fields named no id. The drawn id is kept, so
  // building the same object again uses it again.
  if (id == kNoId) id = DrawId();
  // Any returned string counts as taken, even an empty one; only a call that was not made or
  // failed gives false.
  const bool taken = CallNative("initNotification", {ToJson()}).has_value();
#ifndef NDEBUG
  Log::Info(
      "Build NativeNotification Id: {}\nMsg: {} | {}\nTime: {} Repeat: {}\nStyle: {}\nBackground: {}\nSmall Icon: {}\n"
      "Icon: {}\nTarget URL: {}",
      id, title, message, targetTime, repeatRate, styleName, backgroundName, smallIconName, visibleIcon, url);
#endif
  return taken;
}

std::string Builder::ToJson() const {
  return CallJournal::ToLine({{"id", id},
                              {"title", title},
                              {"message", message},
                              {"targetTime", targetTime},
                              {"repeatRate", repeatRate},
                              {"intentInfo", intentInfo},
                              {"sound", sound},
                              {"visibleIcon", visibleIcon},
                              {"url", url},
                              {"backgroundName", backgroundName},
                              {"smallIconName", smallIconName},
                              {"styleName", styleName}});
}

void Builder::ListFields(Fields& fields) {
  // The title and the message are not among these fields and have to be set separately.
  fields.Optional("id", id);
  ListNumber(fields, "targetTime", targetTime);
  ListNumber(fields, "repeatRate", repeatRate);
  fields.Optional("intentInfo", intentInfo);
  fields.Optional("sound", sound);
  fields.Optional("visibleIcon", visibleIcon);
  fields.Optional("url", url);
  fields.Optional("backgroundName", backgroundName);
  fields.Optional("smallIconName", smallIconName);
  fields.Optional("styleName", styleName);
}

}  // namespace Mirel::NativeNotifications
