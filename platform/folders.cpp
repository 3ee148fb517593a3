#include "platform/folders.h"

#include <cstdlib>
#include <stdexcept>

#include "platform/files.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

constexpr const char* kFolderName = "foodstands";
// Where an installed tree keeps the program, beside its share folder.
constexpr const char* kInstalledIn = "games";
constexpr const char* kInstallData = " is missing: install the package foodstands-data";

fs::path ProgramFolder() {
  std::error_code error;
  const fs::path program = fs::read_symlink("/proc/self/exe", error);
  if (error) throw std::runtime_error("the program cannot find its own place: " + error.message());
  return program.parent_path();
}

bool Installed() { return ProgramFolder().filename() == kInstalledIn; }

// An installed game reads only what was installed with it; a program in a build tree reads the tree's own content
// link and art, so that the path of no checkout is built in.
fs::path DataFolder(const char* name) {
  fs::path folder = DataRoot() / name;
  if (std::error_code error; !fs::is_directory(folder, error)) {
    throw std::runtime_error(folder.string() + (Installed() ? kInstallData : " is missing"));
  }
  return folder;
}

}  // namespace

fs::path DataRoot() {
  const fs::path program = ProgramFolder();
  return Installed() ? program.parent_path() / "share" / kFolderName : program;
}

std::string DataVersion() {
  const std::string text = ReadFile(DataRoot() / "version").value_or("");
  return text.substr(0, text.find('\n'));
}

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
