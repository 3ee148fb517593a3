#pragma once

#include <filesystem>
#include <string_view>

// What the build system knew, kept in generated files so that nothing else depends on it. The version and the trees
// are in files of their own: the game links only the version, so that it holds no path of the build.
namespace platform {

// The release, and which commit it was built from: 1.0.0+git<date>.<time>.<commit>, the commit's time in UTC.
std::string_view BuildVersion();

// For the tools and tests, which read files of the checkout.
std::filesystem::path SourceTree();
std::filesystem::path BuildTree();

}  // namespace platform
