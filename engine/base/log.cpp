#include "engine/base/log.h"

#include <mutex>

#include "engine/runtime.h"

void Log::Write(Level level, std::string_view text) {
  static std::recursive_mutex writing;
  const std::scoped_lock lock(writing);
  if (Runtime::Exists() && Runtime::Options().log) {
    Runtime::Options().log(level, text);
    return;
  }
  const char* prefix = level == Level::Error ? "error: " : level == Level::Warning ? "warning: " : "";
  std::fputs(fmt::format("{}{}\n", prefix, text).c_str(), stderr);
}
