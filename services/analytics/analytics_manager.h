#pragma once

#include "engine/base/enum.h"
#include "engine/base/event.h"
#include "framework/outreach/game_mode.h"
#include "services/analytics/event_fields.h"

class Scene;

namespace Mirel {

// Only a member's name travels.
// clang-format off
enum class AnalyticsEvents {
  StartApplication = 0, CloseApplication = 1, LogScreen = 2, Promo = 3, VersionApplication = 4, Custom = 7,
  LevelComplete = 10, DownloadFromServer = 11, Notification = 12
};
// clang-format on
BOOST_DESCRIBE_ENUM(AnalyticsEvents, StartApplication, CloseApplication, LogScreen, Promo, VersionApplication, Custom,
                    LevelComplete, DownloadFromServer, Notification)

// The one entry point for analytics events, which are sent on the mobile platforms only. From its first use on, it
// reports the start and every change of the active scene by itself.
namespace AnalyticsManager {

using LogEvent = Event<const std::string&, const EventFields&>;
// May replace the name, or empty it to keep the screen from being reported.
using ScreenViewHandler = Callback<std::string&, Scene&>;

inline constexpr char log_tag[] = "Analytics ► ";
inline constexpr std::size_t kLongestName = 40;

// A value that is not empty becomes the field "message".
void Log(AnalyticsEvents event_name, std::string_view value = {});
void Log(const std::string& event_name, const EventFields& fields = {});

LogEvent& OnLogEvent();
ScreenViewHandler& OnScreenViewLog();
// For a channel that is built apart and knows the hub by name only. Throws for names that are not the hub's.
LogEvent& FindEvent(std::string_view qualifiedType, std::string_view eventName);

// The start and the end of a run are sent without values, whatever they were given.
bool IsSentBare(std::string_view event_name);

}  // namespace AnalyticsManager
}  // namespace Mirel
