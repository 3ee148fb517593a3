#pragma once

#include <filesystem>
#include <string_view>

// What the build system knew. It is kept in one generated file so that nothing else depends on where it was built.
namespace platform {

std::string_view BuildVersion();
std::filesystem::path SourceTree();
std::filesystem::path BuildTree();

}  // namespace platform
