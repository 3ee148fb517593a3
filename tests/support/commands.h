#pragma once

#include <fmt/format.h>

#include <cstdlib>
#include <initializer_list>
#include <string>
#include <string_view>

// The first of these commands that the shell cannot find, or nothing. Each is looked for on its own: given several,
// dash's `command -v` answers for the first alone.
inline std::string FirstMissingCommand(std::initializer_list<std::string_view> commands) {
  for (const std::string_view command : commands) {
    if (std::system(fmt::format("command -v '{}' >/dev/null", command).c_str()) != 0) return std::string(command);
  }
  return "";
}
