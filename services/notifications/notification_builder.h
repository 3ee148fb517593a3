#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "services/notifications/native_notifications.h"

namespace Mirel {

// Schedules a notification for tomorrow, a few seconds after its scene has opened; one that repeats, only once ever.
// Fields: `awakeBuild` (true); `info`, whose `targetTime` is in minutes after midnight; `localizedText`.
class NotificationBuilder : public Component {
 public:
  struct LocalizedNotify {
    void ListFields(Fields& fields);

    // A device's language, such as "Russian".
    std::string lang;
    std::string title;
    std::string message;
  };

  void Build() const;
  // That language's, or else the English or the first one.
  std::optional<LocalizedNotify> SelectText(std::string_view lang) const;

  void ListFields(Fields& fields) override;

 private:
  void OnCreate() override;

  bool awakeBuild = true;
  NativeNotifications::Builder info;
  std::vector<LocalizedNotify> localizedText;
};

}  // namespace Mirel
