#pragma once

#include <chrono>
#include <optional>
#include <string>

#include "services/outside/android_bridge.h"

class Fields;

// Local notifications, on Android only. After the first call that fails, the plug-in is left alone for the run.
namespace Mirel::NativeNotifications {

// One notification. The plug-in gets every field under its own name.
struct Builder {
  static constexpr int kNoId = -1;

  Builder() = default;
  // Draws the id at once.
  Builder(std::string titleLine, std::string body);

  Builder& DelayMillis(std::int64_t delay);
  Builder& DelaySeconds(std::int64_t delay) { return DelayMillis(delay * 1000); }
  Builder& TargetTime(std::chrono::system_clock::time_point time);
  // Schedules it, and tells whether the plug-in has taken it.
  bool Build();

  std::string ToJson() const;
  void ListFields(Fields& fields);

  int id = kNoId;
  std::string title;
  std::string message;
  // Milliseconds since 1970 began, in UTC.
  std::int64_t targetTime = 0;
  // 0 for one that comes once.
  std::int64_t repeatRate = 0;
  std::string intentInfo;
  int sound = 1;
  int visibleIcon = 1;
  std::string url;
  std::string backgroundName = "mirel_style_1";
  std::string smallIconName = "ic_notify_small_gamepad";
  std::string styleName = "mirel_notification_default";
};

// Calls a method of the plug-in with the activity and then `args`. None if the call was not made, or failed.
std::optional<std::string> CallNative(std::string_view nameMethod, AndroidBridge::Arguments args = {});
void CancelObsoleteNotifications();
std::string GetAllNotifications();
AndroidBridge::Reference GetActivity();

}  // namespace Mirel::NativeNotifications
