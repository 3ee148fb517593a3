/*
 * Checks events and raises them for the subscribed channels. Both Log overloads end in the one
 * with fields, which tests the name and the platform. The shared Hub owns the two events and
 * watches the active scene, so that scene changes are logged without a caller.
 */
#include "services/analytics/analytics_manager.h"

#include "engine/scene/world.h"
#include "engine/ui/utf8.h"
#include "framework/core/scenes/scene_loader.h"
#include "framework/core/services/next_frame_call.h"

namespace Mirel::AnalyticsManager {
namespace {

void OnActiveSceneChanged(const std::string& scene) {
  if (scene == SceneLoader::none_scene) return;
  // In game mode 2 the scene "Jukebox" is reported as "Jukebox_2"; in mode 0 it keeps its plain
  // name.
  std::string screen = game_mode() > 0 ? fmt::format("{}_{}", scene, game_mode()) : scene;
  // The handler gets the local copy by reference, so what it writes there decides the report
  // below.
  Utils::Attempt("AnalyticsManager OnScreenViewLog", [&] { OnScreenViewLog()(screen, World::ActiveScene()); });
  if (!screen.empty()) Log(AnalyticsEvents::LogScreen, screen);
}

struct Hub : Tracked {
  Hub() {
    World::ActiveSceneChanged().Add(*this, OnActiveSceneChanged);
    // By then every channel has subscribed.
    NextFrameCall::Add({*this, [] { Log(AnalyticsEvents::StartApplication); }});
  }

  LogEvent logEvent;
  ScreenViewHandler screenViewLog;
};

}  // namespace

void Log(AnalyticsEvents event_name, std::string_view value) {
  EventFields fields;
  // An empty value leaves the fields absent, which is not the same as an empty list.
  if (!value.empty()) fields.emplace().emplace_back(kMessageField, std::string(value));
  Log(EnumName(event_name), fields);
}

void Log(const std::string& event_name, const EventFields& fields) {
  // The length is counted in characters, not bytes: 40 pass and 41 are refused. This comes before
  // the platform test, so a bad name is reported on the desktop too.
  if (event_name.empty() || Utf8Characters(event_name).size() > kLongestName) {
    ::Log::Error("{}Invalid parameter name: Param names can be 1..{} characters long!", log_tag, kLongestName);
    return;
  }
  if (Application::IsMobile()) Utils::Attempt(log_tag, [&] { OnLogEvent().RaiseUnguarded(event_name, fields); });
}

LogEvent& OnLogEvent() { return Runtime::State<Hub>().logEvent; }
ScreenViewHandler& OnScreenViewLog() { return Runtime::State<Hub>().screenViewLog; }

LogEvent& FindEvent(std::string_view qualifiedType, std::string_view eventName) {
  if (qualifiedType == "Mirel.AnalyticsManager, Mirel.Basement" && eventName == "OnLogEvent") return OnLogEvent();
  throw std::out_of_range(fmt::format("there is no event {} of {}", eventName, qualifiedType));
}

bool IsSentBare(std::string_view event_name) {
  const std::optional<AnalyticsEvents> event = EnumNamed<AnalyticsEvents>(event_name);
  // A name that is no enumerator gives an empty optional, which equals neither member.
  return event == AnalyticsEvents::StartApplication || event == AnalyticsEvents::CloseApplication;
}

}  // namespace Mirel::AnalyticsManager
