/*
 * Stands in for Android's static methods on a machine without them. Invoke checks the class name,
 * writes the call to the journal and then imitates the little that callers can observe:
 * initNotification stores an id and a title, and getAllSavedNotificationsString lists what was
 * stored. CarryVibration joins the framework's vibration requests to whichever bridge the run
 * uses.
 */
#include "services/outside/android_bridge.h"

#include <map>
#include <nlohmann/json.hpp>

#include "framework/outreach/vibration.h"
#include "services/outside/call_journal.h"
#include "services/outside/outside_service.h"

namespace Mirel {
namespace {

using Json = nlohmann::ordered_json;

// A Reference is written as its name alone, so in the journal it looks like a plain string.
Json ToJson(const AndroidBridge::Argument& argument) {
  if (const auto* number = std::get_if<std::int64_t>(&argument)) return *number;
  if (const auto* text = std::get_if<std::string>(&argument)) return *text;
  return std::get<AndroidBridge::Reference>(argument).name;
}

// Plays both plug-ins. It remembers the notifications of this run, and shows none.
class LocalAndroidBridge final : public AndroidBridge {
  bool HasClass(std::string_view className) override {
    return className == kNotificationClass || className == kVibrationClass;
  }

  // Nothing is read: the field's own name comes back as the reference, which makes a later call
  // that passes it on readable in the journal.
  Reference ReadField(std::string_view, std::string_view field) override { return {std::string(field)}; }

  std::string Invoke(std::string_view className, std::string_view method, const Arguments& arguments) override {
    // Comes before the journal entry, so a call to an unknown class leaves no record.
    if (!HasClass(className)) throw std::invalid_argument(fmt::format("there is no class {}", className));
    Json written = Json::array();
    for (const Argument& argument : arguments) written.push_back(ToJson(argument));
    CallJournal::Record(className == kVibrationClass ? "vibration" : "notifications", method, written);

    // The second argument must be a string of JSON with a whole-number `id` and a string `title`;
    // anything else throws, though the call is already in the journal.
    if (method == "initNotification") Remember(Json::parse(std::get<std::string>(arguments.at(1))));
    return method == "getAllSavedNotificationsString" ? Listing() : "";
  }

  // A second notification with the same id replaces the title of the first.
  void Remember(const Json& record) { _titles[record.at("id").get<int>()] = record.at("title").get<std::string>(); }

  // Sorted by id, as the map is: after ids 7 and 3 the text is "Notifications: 2", then the line
  // for 3, then the line for 7.
  std::string Listing() const {
    std::string listing = fmt::format("Notifications: {}", _titles.size());
    for (const auto& [id, title] : _titles) listing += fmt::format("\n{}: {}", id, title);
    return listing;
  }

  std::map<int, std::string> _titles;
};

}  // namespace

std::unique_ptr<AndroidBridge> AndroidBridge::MakeStandIn() { return std::make_unique<LocalAndroidBridge>(); }

void AndroidBridge::CarryVibration() {
  // The bridge is looked up at each request, not captured, so one that is plugged in later is used
  // as well.
  Vibration::SetBridge([](std::string_view className, std::string_view method, std::int64_t milliseconds) {
    Outside::Get<AndroidBridge>().Invoke(className, method, {milliseconds});
  });
}

}  // namespace Mirel
