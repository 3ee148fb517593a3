#pragma once

#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <vector>

namespace Mirel::AppStore {

// What a store tells about an application. The fields have the names of its look-up service.
struct ApplicationInfo {
  // The running application's: from the cache, or else from the resources of a mobile platform.
  static std::optional<ApplicationInfo> GetCurrent();
  // Throws unless it is an object whose known fields hold texts or numbers.
  static ApplicationInfo FromJson(const nlohmann::json& json);

  const std::string& iconURL() const { return artworkUrl100; }
  std::string imageURL() const { return ipadScreenshotUrls.empty() ? "" : ipadScreenshotUrls.front(); }
  void SetImageURL(std::string url) { ipadScreenshotUrls = {std::move(url)}; }
  const std::string& name() const { return trackName; }
  const std::string& accountId() const { return artistId; }

  std::string artworkUrl100;
  std::vector<std::string> ipadScreenshotUrls;
  std::string trackName;
  std::string description;
  std::string trackId;
  std::string artistId;
  std::string version;
  std::string bundleId;
};

}  // namespace Mirel::AppStore
