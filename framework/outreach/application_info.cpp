/*
 * Builds the record of the running application from JSON and keeps it for later calls. GetCurrent
 * tries the cached file first and then, on a mobile platform, a bundled resource. Each text goes
 * through Read, which turns a missing, empty or malformed one into no record.
 */
#include "framework/outreach/application_info.h"

#include <nlohmann/json.hpp>

#include "engine/content/content.h"
#include "engine/runtime.h"
#include "framework/core/base/catched_exception.h"
#include "platform/files.h"

namespace Mirel::AppStore {
namespace {

// The look-up service writes its identifiers as numbers.
std::string TextOf(const nlohmann::json& json, const char* key) {
  const auto found = json.find(key);
  // An absent or null field becomes an empty string, and a number becomes its digits, so 123 gives
  // "123". Any other type makes get throw.
  if (found == json.end() || found->is_null()) return {};
  return found->is_number() ? found->dump() : found->get<std::string>();
}

std::optional<ApplicationInfo> Read(const std::optional<std::string>& text, std::string_view context) {
  std::optional<ApplicationInfo> info;
  if (!text || text->empty()) return info;
  // `info` is assigned only after FromJson has returned, so a failure leaves it empty and not half
  // filled.
  Utils::Attempt(context, [&] { info = ApplicationInfo::FromJson(nlohmann::json::parse(*text)); });
  return info;
}

}  // namespace

std::optional<ApplicationInfo> ApplicationInfo::GetCurrent() {
  // Only a record that was found is kept; after a failure the next call tries the sources again.
  auto& current = Runtime::State<std::optional<ApplicationInfo>>();
  if (!current) {
    current =
        Read(platform::ReadFile(Application::CacheFolder() / "AppStoreInfo.json"), "Read AppStore Info from Cache");
  }
  if (!current && Application::IsMobile()) {
    const char* resource = Application::RunsOn() == Platform::Android ? "AndroidAppStoreInfo" : "iOSAppStoreInfo";
    current = Read(Resources::LoadText(resource), "Read AppStore Info from Resources");
  }
  return current;
}

ApplicationInfo ApplicationInfo::FromJson(const nlohmann::json& json) {
  // Without this check an array or a bare number would pass as a record of empty fields, because
  // find on a non-object finds nothing.
  if (!json.is_object()) throw std::invalid_argument("a store record must be a JSON object");
  ApplicationInfo info;
  info.artworkUrl100 = TextOf(json, "artworkUrl100");
  const auto screenshots = json.find("ipadScreenshotUrls");
  if (screenshots != json.end() && !screenshots->is_null()) screenshots->get_to(info.ipadScreenshotUrls);
  info.trackName = TextOf(json, "trackName");
  info.description = TextOf(json, "description");
  info.trackId = TextOf(json, "trackId");
  info.artistId = TextOf(json, "artistId");
  info.version = TextOf(json, "version");
  info.bundleId = TextOf(json, "bundleId");
  return info;
}

}  // namespace Mirel::AppStore
