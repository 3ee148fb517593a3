/*
 * Turns the game's present state into JSON: a summary of scene, timers and counts, a list of the
 * world's objects, and a list of recorded happenings. The summary and the object list read
 * engine-wide statics at the moment of the call, while the list of happenings comes from the
 * caller. Small helpers round the floats and turn y over, so that positions match a screenshot.
 */
#include "tools/drive/reports.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/audio/sound_source.h"
#include "engine/draw/camera.h"
#include "engine/draw/display.h"
#include "engine/draw/sprite.h"
#include "engine/scene/world.h"
#include "engine/system/preferences.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "tools/harness/game_probe.h"
#include "tools/headless/screen.h"

namespace {

// Without the noise that a float has as a double.
double Rounded(float value) { return std::round(static_cast<double>(value) * 1e4) / 1e4; }

// Two numbers in braces become the JSON array [x, y], as only pairs that begin with a string make
// an object.
Json Pair(Vec2 value) { return {Rounded(value.x), Rounded(value.y)}; }

// Leaves the entry untouched if the object has no T. Sprite and Image share the same keys, so on
// an object with both, the later call wins.
template <class T>
void AddPicture(const Object& object, Json& entry) {
  const Handle<T> shower = object.Find<T>();
  if (!shower) return;
  if (const PictureRef& shown = shower->Shown()) {
    entry["sprite"] = shown->Name();
    if (!shown->File().empty()) entry["file"] = shown->File().string();
  }
  // Written even when no picture is set, so "visible" can stand without "sprite".
  entry["visible"] = shower->IsRunning();
}

// The first six keys are in each entry; the others appear only if the object has the component, so
// a reader must test for them.
Json Describe(const Object& object) {
  Json entry{{"path", object.Path()},
             {"active", object.IsActive()},
             {"world", Pair(object.Position())},
             {"screen", Pair(FlipVertically(Screen::Of(object)))},
             {"scale", Pair(object.Scale())},
             {"world_scale", Pair(object.WorldScale())}};
  AddPicture<Sprite>(object, entry);
  AddPicture<Image>(object, entry);
  if (const auto drawable = object.Find<Drawable>()) {
    entry["layer"] = drawable->Layer();
    entry["order"] = drawable->Order();
  }
  if (const auto visual = object.Find<Visual>()) entry["alpha"] = Rounded(visual->Alpha());
  if (const auto label = object.Find<Label>()) entry["text"] = label->Text();
  if (const auto camera = object.Find<Camera>()) entry["camera_size"] = Rounded(camera->Size());
  if (const std::optional<Rect> area = Screen::TouchArea(object)) {
    // The order is left, top, right, bottom. Flipping swaps the edges: on a display 720 high, an
    // area from y 100 to 150 is reported as 570 to 620, so the top comes from max and the bottom
    // from min.
    entry["touch"] = {Rounded(area->min.x), Rounded(FlipVertically(area->max).y), Rounded(area->max.x),
                      Rounded(FlipVertically(area->min).y)};
  }
  return entry;
}

const char* NameOf(Log::Level level) {
  return level == Log::Level::Error ? "error" : level == Log::Level::Warning ? "warning" : "info";
}

Json Describe(const Happening& event) {
  Json entry{{"time", Rounded(event.time)}};
  switch (event.kind) {
    case Happening::Kind::Log:
      entry.update({{"kind", "log"}, {"level", NameOf(event.level)}, {"text", event.text}});
      break;
    case Happening::Kind::Sound:
      entry.update({{"kind", "sound"}, {"name", event.text}, {"volume", Rounded(event.volume)}, {"loop", event.loop}});
      break;
    case Happening::Kind::SoundEnd:
      entry.update({{"kind", "sound_end"}, {"name", event.text}});
      break;
    case Happening::Kind::Scene:
      entry.update({{"kind", "scene"}, {"name", event.text}});
      break;
    case Happening::Kind::Outside:
      // This declaration has no braces of its own, which compiles only because no case label
      // follows it.
      const std::string& arguments = event.outside.arguments;
      entry.update({{"kind", "outside"}, {"service", event.outside.service}, {"call", event.outside.call}});
      // The check comes first because parse throws on malformed text. Arguments of {"a":1} become
      // a nested object, while plain words stay a string.
      entry["arguments"] = Json::accept(arguments) ? Json::parse(arguments) : Json(arguments);
      break;
  }
  return entry;
}

Json Playing() {
  // Starts as an array so that silence gives [] and not null.
  Json playing = Json::array();
  for (const Handle<SoundSource>& source : SoundListener::Playing()) {
    playing.push_back({{"name", source->Clip()->Name()},
                       {"volume", Rounded(source->Volume())},
                       {"pitch", Rounded(source->Pitch())},
                       {"loop", source->Loops()}});
  }
  return playing;
}

}  // namespace

// Its own inverse, so it serves both directions: at a height of 720, y 100 becomes 620 and 620
// becomes 100.
Vec2 FlipVertically(Vec2 point) { return {point.x, Display::Size().y - point.y}; }

Json ReportState(const Harness& game) {
  // No value is written as null, which keeps it apart from 0 stars.
  const std::optional<int> stars = GameProbe::Stars();
  return {{"scene", game.SceneName()},
          {"loading", GameProbe::IsLoading()},
          {"time", Rounded(game.Time())},
          {"time_left", Rounded(GameProbe::TimeLeft())},
          {"popup", GameProbe::IsPopupShowing()},
          {"stars", stars ? Json(*stars) : Json()},
          {"preferences", Json::parse(Preferences::ToJson())},
          {"objects", World::Objects().size()},
          {"tweens", Tweens::Count()},
          {"routines", Routines::Count()},
          {"playing", Playing()}};
}

Json ReportTree() {
  Json objects = Json::array();
  for (const Handle<Object>& object : World::Objects()) objects.push_back(Describe(*object));
  return {{"objects", std::move(objects)}};
}

Json ReportEvents(const std::vector<Happening>& happenings) {
  Json events = Json::array();
  for (const Happening& happening : happenings) events.push_back(Describe(happening));
  return {{"events", std::move(events)}};
}
