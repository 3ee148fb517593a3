/*
 * Keeps values of any type under a key until the next scene has loaded. The map and its
 * subscription to SceneLoaded live in one Buffer, so clearing needs no call from the users.
 */
#include "game/core/scene/buffer_controller.h"

#include <map>

#include "engine/runtime.h"
#include "engine/scene/world.h"
#include "framework/core/base/logger.h"

namespace {

struct Buffer : Owner {
  Buffer() {
    World::SceneLoaded().Add(*this, [this](const std::string&) { temporaryInfo.clear(); });
  }

  std::map<BufferKey, std::any> temporaryInfo;
};

}  // namespace

void BufferController::AddTemporaryData(BufferKey dataKey, const std::any& dataValue) {
  // try_emplace leaves a taken key untouched and reports false, which leads to the warning.
  if (Runtime::State<Buffer>().temporaryInfo.try_emplace(dataKey, dataValue).second) return;
  Logger::Warning(fmt::format("Key [{}] already exists in temporary data of BufferController", EnumName(dataKey)));
}

const std::any* BufferController::Find(BufferKey dataKey) {
  const auto& values = Runtime::State<Buffer>().temporaryInfo;
  // An empty std::any counts as missing. The pointer returned goes stale when the map is cleared,
  // so the template copies the value out at once.
  if (const auto found = values.find(dataKey); found != values.end() && found->second.has_value())
    return &found->second;
  Logger::Warning(fmt::format("Key [{}] doesn't exist in temporary data of BufferController", EnumName(dataKey)));
  return nullptr;
}
