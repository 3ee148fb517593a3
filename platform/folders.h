#pragma once

#include <filesystem>
#include <string>

namespace platform {

// Where the content, the art and the file `version` are: share/foodstands of a game installed in games/, else the
// folder of the program in a build tree.
std::filesystem::path DataRoot();

// The version that the data was made with, from its file `version`; empty when it has none, as data made before it.
std::string DataVersion();

// Scenes, templates and sound: DataRoot()/content. Throws when it is missing.
std::filesystem::path ContentFolder();

// The PNG files and their index, which the build draws from the SVG art; found in the same way.
std::filesystem::path ArtFolder();

// The player's own folder, by the XDG rules. It may not exist yet. Throws when the player has no home.
std::filesystem::path UserDataFolder();

}  // namespace platform
