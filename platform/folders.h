#pragma once

#include <filesystem>

namespace platform {

// Scenes, templates and sound: share/foodstands/content of an installed game, else the source tree's.
std::filesystem::path ContentFolder();

// The PNG files and their index, which the build draws from the SVG art.
std::filesystem::path ArtFolder();

// The player's own folder, by the XDG rules. It may not exist yet. Throws when the player has no home.
std::filesystem::path UserDataFolder();

}  // namespace platform
