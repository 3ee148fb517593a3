#include "platform/folders.h"

#include <cstdlib>
#include <stdexcept>

namespace platform {
namespace {

namespace fs = std::filesystem;

constexpr const char* kFolderName = "foodstands";
// Where an installed tree keeps the program, beside its share folder.
constexpr const char* kInstalledIn = "games";

fs::path ProgramFolder() {
  std::error_code error;
  const fs::path program = fs::read_symlink("/proc/self/exe", error);
  if (error) throw std::runtime_error("the program cannot find its own place: " + error.message());
  return program.parent_path();
}

// An installed game reads only what was installed with it; a program in a build tree reads the tree's own content
// link and art, so that the path of no checkout is built in.
fs::path DataFolder(const char* name) {
  const fs::path program = ProgramFolder();
  const bool installed = program.filename() == kInstalledIn;
  fs::path folder = installed ? program.parent_path() / "share" / kFolderName / name : program / name;
  if (std::error_code error; !fs::is_directory(folder, error)) {
    throw std::runtime_error(folder.string() + (installed ? " is missing: install the game again" : " is missing"));
  }
  return folder;
}

}  // namespace

fs::path ContentFolder() { return DataFolder("content"); }

fs::path ArtFolder() { return DataFolder("art"); }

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
