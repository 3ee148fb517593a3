/*
 * Hands each line to the run's watcher, if there is one, and then to the Runtime's log sink or
 * else to standard error, under one lock for all threads.
 */
#include "engine/base/log.h"

#include <mutex>

#include "engine/base/log_watch.h"
#include "engine/runtime.h"

namespace {

struct Watcher {
  std::function<void(Log::Level, std::string_view)> call;
};

// Recursive, so that a watcher or sink may itself log without blocking on its own thread's lock.
std::recursive_mutex& Writing() {
  static std::recursive_mutex writing;
  return writing;
}

}  // namespace

void Log::Write(Level level, std::string_view text) {
  // Before the lock: making a state takes a lock of its own, under which another thread may be writing.
  const Watcher* watcher = Runtime::Exists() ? &Runtime::State<Watcher>() : nullptr;
  const std::scoped_lock lock(Writing());
  if (watcher && watcher->call) watcher->call(level, text);
  if (Runtime::Exists() && Runtime::Options().log) {
    Runtime::Options().log(level, text);
    return;
  }
  const char* prefix = level == Level::Error ? "error: " : level == Level::Warning ? "warning: " : "";
  std::fputs(fmt::format("{}{}\n", prefix, text).c_str(), stderr);
}

void Log::Watch(std::function<void(Level, std::string_view)> watcher) {
  Watcher& state = Runtime::State<Watcher>();
  // Keeps the function from being replaced while another thread calls it.
  const std::scoped_lock lock(Writing());
  state.call = std::move(watcher);
}
