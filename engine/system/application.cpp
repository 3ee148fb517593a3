/*
 * Answers questions about the program and the device, and passes on requests to them. Language and
 * network state come from the Runtime's options where these are set, and from the platform
 * otherwise. The event for outside calls and the screen flag live in one state object reached
 * through the Runtime.
 */
#include "engine/system/application.h"

#include <nlohmann/json.hpp>

#include "engine/runtime.h"
#include "platform/build_facts.h"

namespace {

struct Requests {
  Event<const OutsideCall&> outsideCalled;
  bool keepsScreenAwake = false;
};

// clang-format off
constexpr std::pair<std::string_view, std::string_view> kLanguages[] = {
    {"af", "Afrikaans"},  {"ar", "Arabic"},     {"be", "Belarusian"}, {"bg", "Bulgarian"},  {"ca", "Catalan"},
    {"cs", "Czech"},      {"da", "Danish"},     {"de", "German"},     {"el", "Greek"},      {"en", "English"},
    {"es", "Spanish"},    {"et", "Estonian"},   {"eu", "Basque"},     {"fi", "Finnish"},    {"fo", "Faroese"},
    {"fr", "French"},     {"he", "Hebrew"},     {"hi", "Hindi"},      {"hu", "Hungarian"},  {"id", "Indonesian"},
    {"is", "Icelandic"},  {"it", "Italian"},    {"ja", "Japanese"},   {"ko", "Korean"},     {"lt", "Lithuanian"},
    {"lv", "Latvian"},    {"nb", "Norwegian"},  {"nl", "Dutch"},      {"nn", "Norwegian"},  {"pl", "Polish"},
    {"pt", "Portuguese"}, {"ro", "Romanian"},   {"ru", "Russian"},    {"sk", "Slovak"},     {"sl", "Slovenian"},
    {"sv", "Swedish"},    {"th", "Thai"},       {"tr", "Turkish"},    {"uk", "Ukrainian"},  {"vi", "Vietnamese"},
    {"zh", "Chinese"},    {"", "English"}};
// clang-format on

}  // namespace

namespace Application {

Platform RunsOn() { return Runtime::Options().platform; }

// Whatever is not Linux counts as mobile, which would include a platform newly added to the enum.
bool IsMobile() { return RunsOn() != Platform::Linux; }

std::string Version() { return std::string(platform::BuildVersion()); }

std::string BundleId() { return "com.mirel.foodstands"; }

std::string ProductName() { return "Food Stands"; }

std::string DeviceLanguage() {
  // A language from the options is returned as it stands, without a look at the table, so it has
  // to be a name such as "German" and not a code such as "de".
  if (const auto& language = Runtime::Options().language) return *language;
  const std::string wanted = platform::LanguageCode();
  // Codes must match exactly: "de" gives "German", while "de-AT" would run through the table and
  // end as "Unknown".
  for (const auto& [code, name] : kLanguages) {
    if (code == wanted) return std::string(name);
  }
  return "Unknown";
}

bool IsOnline() {
  const std::optional<bool>& online = Runtime::Options().online;
  // Tests whether the option is set, not what it holds: a set `false` means offline, and the
  // platform is not asked.
  return online ? *online : platform::HasNetwork();
}

platform::Machine Machine() { return platform::DescribeMachine(); }

std::filesystem::path DataFolder() { return Runtime::Options().dataFolder; }

std::filesystem::path CacheFolder() {
  const std::filesystem::path folder = DataFolder() / "cache";
  // If this fails, so will the write that follows, and that one can say what was lost.
  std::error_code ignored;
  std::filesystem::create_directories(folder, ignored);
  return folder;
}

void OpenLink(std::string_view url) {
  const nlohmann::json arguments = nlohmann::json::array({url});
  // Raised before the check for a sealed run, so that listeners hear of the link even where it is
  // not opened. With `replace`, bytes that are not valid UTF-8 become replacement characters; by
  // default, dump would throw on them.
  OutsideCalled().Raise({"link", "open", arguments.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace)});
  if (!Runtime::Options().sealed && !platform::OpenLink(std::string(url))) Log::Warning("Cannot open the link {}", url);
}

Event<const OutsideCall&>& OutsideCalled() { return Runtime::State<Requests>().outsideCalled; }

bool KeepsScreenAwake() { return Runtime::State<Requests>().keepsScreenAwake; }

void KeepScreenAwake(bool awake) { Runtime::State<Requests>().keepsScreenAwake = awake; }

void Quit() { Runtime::Current().RequestQuit(); }

}  // namespace Application
