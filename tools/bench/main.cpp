// Measures how quick and how small the game is, and fails if a figure misses its limit. Use the release build.

#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <cstdlib>

#include "tools/bench/measures.h"
#include "tools/bench/report.h"
#include "tools/bench/virtual_display.h"

namespace {

bool MeasureInWindows(Report& report) {
  const VirtualDisplay display;
  // The sound is decoded and mixed as for a device, also on a machine without one.
  setenv("ALSOFT_DRIVERS", "null", 1);
  const double emptyMebibytes = MeasureMenu(report, display);
  MeasureGamesInWindows(report);
  return Process({"/proc/self/exe", "--drawn-chain", std::to_string(emptyMebibytes)}).Succeeds();
}

}  // namespace

int main(int count, char** arguments) {
  try {
    bool undrawnOnly = false;
    double emptyMebibytes = 0;
    std::string scene;
    std::filesystem::path ready;
    bool play = false;
    CLI::App app("Measures Food Stands against its limits of time and memory. It needs Xvfb.", "bench");
    app.add_flag("--undrawn", undrawnOnly, "Only what needs no window");
    app.add_option("--drawn-chain", emptyMebibytes, "Only the chain, on this display, given the empty window's MiB");
    app.add_option("--scene", scene, "Only show this scene in a window, until ended");
    app.add_option("--ready", ready, "With --scene: written once the scene shows");
    app.add_flag("--play", play, "With --scene: the robot plays");
    CLI11_PARSE(app, count, arguments);
    if (!scene.empty()) {
      ShowSceneInWindow(scene, play, ready);
      return EXIT_SUCCESS;
    }

    Report report;
    bool windowsMet = true;
    if (emptyMebibytes > 0) {
      MeasureDrawnChain(report, emptyMebibytes);
    } else {
      if (!undrawnOnly) windowsMet = MeasureInWindows(report);
      MeasureUndrawnChain(report);
      MeasureBusyFrame(report);
      MeasureSoundMemory(report);
    }
    return windowsMet && report.AllMet() ? EXIT_SUCCESS : EXIT_FAILURE;
  } catch (const std::exception& error) {
    fmt::print(stderr, "bench: {}\n", error.what());
    return EXIT_FAILURE;
  }
}
