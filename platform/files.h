#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// The whole file, or nothing when it cannot be read.
std::optional<std::string> ReadFile(const std::filesystem::path& file);

// Writes beside the file, syncs, then renames: a kill or a full disk leaves the old file or the new one.
// Makes the folder if need be. Throws an error that names the file.
void WriteFileSafely(const std::filesystem::path& file, std::string_view bytes);

// Makes the folder if need be, and throws unless a file can be made in it.
void RequireWritableFolder(const std::filesystem::path& folder);

}  // namespace platform
