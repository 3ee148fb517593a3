#pragma once

#include <filesystem>
#include <glm/vec2.hpp>
#include <string>
#include <string_view>

#include "engine/system/application.h"

// What the player asked for when starting the game.
struct CommandLine {
  // Throws a one-line error for an unknown option or a bad value.
  static CommandLine Parse(int count, const char* const* arguments);

  // The help or the version, if that is all that was asked for.
  std::string answer;
  bool fullscreen = false;
  glm::ivec2 size{1280, 720};
  // Empty for the player's usual one.
  std::filesystem::path dataFolder;
  Platform platform = Platform::Linux;
};

// "1280x720", and "linux", "android" or "ios". Both throw a one-line error for anything else.
glm::ivec2 ParseScreenSize(std::string_view text);
Platform ParsePlatform(std::string_view text);
