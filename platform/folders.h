#pragma once

#include <filesystem>

namespace platform {

// Scenes, templates and sound: share/foodstands/content of a game installed in games/, else the content beside the
// program in a build tree. Throws when it is missing.
std::filesystem::path ContentFolder();

// The PNG files and their index, which the build draws from the SVG art; found in the same way.
std::filesystem::path ArtFolder();

// The player's own folder, by the XDG rules. It may not exist yet. Throws when the player has no home.
std::filesystem::path UserDataFolder();

}  // namespace platform
