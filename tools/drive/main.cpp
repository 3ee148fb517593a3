// Runs the game without a window: one command a line in, one line of JSON out. See docs/testing.md.

#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <cstdlib>
#include <iostream>

#include "app/command_line.h"
#include "platform/files.h"
#include "tests/support/temporary_folder.h"
#include "tools/drive/console.h"
#include "tools/harness/fixtures.h"

namespace {

void DescribeOptions(CLI::App& app, RuntimeOptions& options) {
  using Text = const std::string&;
  app.add_option("--data", options.dataFolder, "Holds preferences.json and the cache (a fresh temporary folder)");
  app.add_option("--seed", options.seed, "Seeds the game's dice (1)");
  app.add_option_function<std::string>(
      "--size", [&](Text size) { options.screenSize = ParseScreenSize(size); }, "The screen (1280x720)");
  app.add_option_function<std::string>(
      "--platform", [&](Text name) { options.platform = ParsePlatform(name); }, "linux, android or ios");
  app.add_option_function<std::string>(
      "--language", [&](Text name) { options.language = name; }, "The device's language (English)");
  app.add_flag_callback("--online", [&] { options.online = true; }, "The network counts as reachable");
  app.add_flag_callback("--fixtures", [&] { AddFixtures(options); }, "Add the tests' scenes and components");
}

void Serve(Harness& game) {
  // Checked before the game starts, so that an unusable folder is reported at the outset and not
  // by a save later on.
  platform::RequireWritableFolder(game.options.dataFolder);
  game.Start();
  Console(game, std::cin, std::cout).Run();
  // Reached both when the input ends and after a quit command, which only asks the game to quit.
  game.Quit();
}

}  // namespace

int main(int count, char** arguments) {
  try {
    // Declared before the harness, so that it outlives the game that uses it.
    const TemporaryFolder temporary;
    Harness game;
    // Set before the parse, so that --data replaces it.
    game.options.dataFolder = temporary.Path();
    game.options.log = [](Log::Level level, std::string_view text) {
      // Standard output carries the answers, one line each, so errors go to standard error, and
      // lesser messages are dropped.
      if (level == Log::Level::Error) fmt::print(stderr, "error: {}\n", text);
    };
    CLI::App app("Runs Food Stands without a window, by commands on standard input.", "drive");
    DescribeOptions(app, game.options);
    app.add_option("--scene", game.firstScene, "Start in this scene (InitScene)");
    try {
      app.parse(count, arguments);
    } catch (const CLI::Success& help) {
      // A request for help arrives as an exception too, and ends well. Other parse errors pass on
      // to the handler below, which exits with failure.
      return app.exit(help);
    }
    Serve(game);
    return EXIT_SUCCESS;
  } catch (const std::exception& error) {
    fmt::print(stderr, "drive: {}\n", error.what());
    return EXIT_FAILURE;
  }
}
