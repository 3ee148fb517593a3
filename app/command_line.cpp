/*
 * Reads the program's arguments into a CommandLine with CLI11 and checks the two values that need
 * more than a string. Size and platform are first collected as text beside their defaults, then
 * handed to the two parsers below, which throw std::invalid_argument for a bad value. Help and
 * version arrive as exceptions and become the answer, and main turns any other exception into a
 * message and a failing exit code.
 */
#include "app/command_line.h"

#include <fmt/format.h>

#include <CLI/CLI.hpp>

#include "engine/base/text.h"

namespace {

// Inclusive: a side of 8192 passes, one of 8193 throws.
constexpr int kLongestSide = 8192;

}  // namespace

CommandLine CommandLine::Parse(int count, const char* const* arguments) {
  CommandLine line;
  std::string size = "1280x720";
  std::string platform = "linux";
  std::string dataFolder;

  CLI::App parser("A touch game for children of two to six.", "foodstands");
  parser.add_flag("--fullscreen", line.fullscreen, "Fill the screen");
  parser.add_option("--size", size, "The window's size")->type_name("WxH")->capture_default_str();
  parser.add_option("--data", dataFolder, "Where progress is kept")->type_name("FOLDER");
  parser.add_option("--platform", platform, "The platform that the game reports: linux, android or ios");
  // The newline is part of the answer, because main prints the answer as it stands.
  parser.set_version_flag("--version", Application::ProductName() + " " + Application::Version() + "\n");
  try {
    parser.parse(count, arguments);
  } catch (const CLI::CallForHelp&) {
    line.answer = parser.help();
  } catch (const CLI::CallForVersion& version) {
    line.answer = version.what();
  }

  // Reached after help or version too, so the default texts above have to stay ones that both
  // parsers accept.
  line.size = ParseScreenSize(size);
  line.platform = ParsePlatform(platform);
  line.dataFolder = dataFolder;
  return line;
}

glm::ivec2 ParseScreenSize(std::string_view text) {
  const std::vector<std::string> sides = Text::Split(text, 'x');
  glm::ivec2 size{0};
  // "800x600" gives 800 and 600. A side that is no number becomes 0, and a text without exactly
  // two sides leaves both at 0, so the range check below rejects these cases as well.
  if (sides.size() == 2) size = {Text::ParseInt(sides[0]).value_or(0), Text::ParseInt(sides[1]).value_or(0)};
  if (std::min(size.x, size.y) < 1 || std::max(size.x, size.y) > kLongestSide) {
    throw std::invalid_argument(
        fmt::format("\"{}\" is not a size such as 1280x720, up to {} a side", text, kLongestSide));
  }
  return size;
}

Platform ParsePlatform(std::string_view text) {
  // The match is exact, so "Linux" with a capital throws.
  if (text == "linux") return Platform::Linux;
  if (text == "android") return Platform::Android;
  if (text == "ios") return Platform::Ios;
  throw std::invalid_argument(fmt::format("\"{}\" is not a platform: linux, android or ios", text));
}
