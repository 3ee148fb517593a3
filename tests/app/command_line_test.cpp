/*
 * Checks that the parser takes values both after a space and after "=", and throws on arguments
 * that it does not know or cannot use.
 */
#include "app/command_line.h"

#include <gmock/gmock.h>

namespace {

CommandLine Parse(std::vector<const char*> arguments) {
  // The first argument is the program's name, as in main.
  arguments.insert(arguments.begin(), "foodstands");
  return CommandLine::Parse(static_cast<int>(arguments.size()), arguments.data());
}

TEST(CommandLine, ReadsEveryOption) {
  const CommandLine line = Parse({"--fullscreen", "--size", "800x600", "--data=my games", "--platform", "ios"});
  EXPECT_TRUE(line.fullscreen);
  EXPECT_EQ(line.size, glm::ivec2(800, 600));
  EXPECT_EQ(line.dataFolder, "my games");
  EXPECT_EQ(line.platform, Platform::Ios);
  EXPECT_EQ(line.answer, "");
  EXPECT_THAT(Parse({"--version"}).answer, testing::StartsWith("Food Stands "));
}

TEST(CommandLine, RefusesWhatItDoesNotKnow) {
  // Each is parsed alone, so that none hides behind another's error. "--data" lacks its value.
  for (const char* argument : {"--loud", "stray", "--data", "--size=800", "--size=0x600", "--size=800x600x2",
                               "--size=99999x600", "--size=800xtall", "--platform=amiga"}) {
    EXPECT_THROW(Parse({argument}), std::exception) << argument;
  }
}

}  // namespace
