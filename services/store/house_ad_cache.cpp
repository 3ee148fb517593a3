/*
 * Keeps one house advertisement as a flat JSON object in the cache folder. Reading and writing go
 * through the same table of fields, so both sides use the same keys.
 */
#include "services/store/house_ad_cache.h"

#include <nlohmann/json.hpp>

#include "engine/system/application.h"
#include "platform/files.h"
#include "services/outside/call_journal.h"

namespace Mirel::HouseAdCache {
namespace {

using ADS::HouseAdContent;

constexpr std::uintmax_t kLargestBytes = 1 << 20;
constexpr std::pair<const char*, std::string HouseAdContent::*> kFields[] = {
    {"headline", &HouseAdContent::headline},
    {"adText", &HouseAdContent::adText},
    {"destinationURL", &HouseAdContent::destinationURL},
    {"imageURL", &HouseAdContent::imageURL},
    {"iconURL", &HouseAdContent::iconURL}};

}  // namespace

std::optional<HouseAdContent> Read() {
  HouseAdContent content;
  const bool isRead = Utils::Attempt("Read Last Page Ad Content from Cache", [&] {
    const std::filesystem::path file = Application::CacheFolder() / kFile;
    // A missing file is no failure: nothing is thrown, and the empty link then gives none.
    if (!std::filesystem::exists(file)) return;
    // The limit is 1,048,576 bytes, tested before the file is taken into memory.
    if (std::filesystem::file_size(file) > kLargestBytes) throw std::length_error("the file is too large");
    // An unreadable file becomes an empty text, which the parser rejects by throwing, just as it
    // does a damaged one.
    const nlohmann::json json = nlohmann::json::parse(platform::ReadFile(file).value_or(""));
    // A missing key gives an empty text, but a value that is not a string throws.
    for (const auto& [key, field] : kFields) content.*field = json.value(key, "");
  });
  if (!isRead || content.destinationURL.empty()) return std::nullopt;
  return content;
}

void Write(const HouseAdContent& content) {
  Utils::Attempt("Save Last Page Ad Content to cache", [&] {
    nlohmann::ordered_json json;
    for (const auto& [key, field] : kFields) json[key] = content.*field;
    platform::WriteFileSafely(Application::CacheFolder() / kFile, CallJournal::ToLine(json));
  });
}

}  // namespace Mirel::HouseAdCache
