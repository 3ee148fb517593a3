#include "platform/folders.h"

#include <cstdlib>
#include <optional>
#include <stdexcept>

#include "platform/build_facts.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

constexpr const char* kFolderName = "foodstands";

std::optional<fs::path> Installed(const char* name) {
  std::error_code error;
  const fs::path prefix = fs::read_symlink("/proc/self/exe", error).parent_path().parent_path();
  fs::path path = prefix / "share" / kFolderName / name;
  if (prefix.empty() || !fs::exists(path, error)) return std::nullopt;
  return path;
}

}  // namespace

fs::path ContentFolder() { return Installed("content").value_or(SourceTree() / "content"); }

fs::path ArtFolder() { return Installed("art").value_or(BuildTree() / "art"); }

fs::path UserDataFolder() {
  // The XDG rules say to ignore a relative path.
  if (const char* folder = std::getenv("XDG_DATA_HOME"); folder && fs::path(folder).is_absolute()) {
    return fs::path(folder) / kFolderName;
  }
  const char* home = std::getenv("HOME");
  if (!home || !*home) throw std::runtime_error("HOME is not set; name a data folder with --data");
  return fs::path(home) / ".local/share" / kFolderName;
}

}  // namespace platform
