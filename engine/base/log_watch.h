#pragma once

#include <functional>

#include "engine/base/log.h"

namespace Log {

// Also hands every line of this run to `watcher`, on the thread that writes it. An empty one ends that.
void Watch(std::function<void(Level, std::string_view)> watcher);

}  // namespace Log
