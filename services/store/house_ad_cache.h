#pragma once

#include <optional>

#include "services/outside/mediation_settings.h"

// The house advertisement of the last refresh, in the cache folder. A failure is logged.
namespace Mirel::HouseAdCache {

inline constexpr char kFile[] = "LastPageAdTargetInfo.json";

// None unless there is a readable one with a link.
std::optional<ADS::HouseAdContent> Read();
void Write(const ADS::HouseAdContent& content);

}  // namespace Mirel::HouseAdCache
