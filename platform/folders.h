#pragma once

#include <filesystem>

namespace platform {

// Scenes, templates and sound: share/foodstands/content of an installed game, else the source tree's.
std::filesystem::path ContentFolder();

// The PNG files and their index, which the build draws from the SVG art.
std::filesystem::path ArtFolder();

std::filesystem::path FontFile();

// The player's own folders, by the XDG rules. They may not exist yet. Both throw when the player has no home.
std::filesystem::path UserDataFolder();
std::filesystem::path UserCacheFolder();

}  // namespace platform
