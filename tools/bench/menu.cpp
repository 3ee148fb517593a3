// Both programs are watched from outside, in the same way: through the screen and the system's accounts.

#include <algorithm>
#include <thread>

#include "framework/core/scenes/scene_loader.h"
#include "platform/build_facts.h"
#include "tools/bench/measures.h"
#include "tools/bench/report.h"
#include "tools/bench/stopwatch.h"
#include "tools/bench/virtual_display.h"
#include "tools/headless/headless_run.h"

namespace {

using namespace std::chrono_literals;

// An odd count, so that the element at half the size, index 2 of 5, is a true median.
constexpr int kRuns = 5;
// In seconds. Each start is watched this long in full, since only then is it known which change
// was the last; a later one is not counted.
constexpr double kLongestStart = 2.5;
constexpr auto kWatchedTime = 2s;

struct Figures {
  // When the top of the screen first changes, which is what a person sees first, and when it changes for the last
  // time: the picture has come, or the fade has ended.
  double firstChangeSeconds = 0;
  double startSeconds = 0;
  double processorShare = 0;
  double mebibytes = 0;
};

// Compares the top row about every millisecond with the last one seen. Rows that change at 0.3,
// 0.5 and 0.9 seconds give a first change of 0.3 and a start of 0.9.
void WatchStart(const VirtualDisplay& display, const Stopwatch& sinceStart, std::string row, Figures& figures) {
  while (sinceStart.Seconds() < kLongestStart) {
    std::this_thread::sleep_for(1ms);
    if (std::string now = display.TopRow(); now != row) {
      row = std::move(now);
      figures.startSeconds = sinceStart.Seconds();
      if (figures.firstChangeSeconds == 0) figures.firstChangeSeconds = figures.startSeconds;
    }
  }
  if (figures.startSeconds == 0) throw std::runtime_error("The measured program shows nothing");
}

Figures Watch(const VirtualDisplay& display, std::vector<std::string> command) {
  // Read before the clock and the program start, so that the reading costs no start time and the
  // first change has something to differ from.
  std::string bare = display.TopRow();
  const Stopwatch sinceStart;
  const Process program(std::move(command));
  Figures figures;
  WatchStart(display, sinceStart, std::move(bare), figures);

  // The start is over, so its processor time stays out of the share. Dividing by the measured time
  // allows for a sleep that runs over: 0.3 processor seconds in 2.0 give 0.15.
  const Stopwatch watched;
  const double before = program.ProcessorSeconds();
  std::this_thread::sleep_for(kWatchedTime);
  figures.processorShare = (program.ProcessorSeconds() - before) / watched.Seconds();
  figures.mebibytes = program.PeakMebibytes();
  return figures;
}

Figures Medians(std::vector<Figures> runs) {
  Figures medians;
  for (const auto part :
       {&Figures::firstChangeSeconds, &Figures::startSeconds, &Figures::processorShare, &Figures::mebibytes}) {
    // Each figure is sorted by itself, so the medians may come from different runs.
    std::ranges::sort(runs, {}, part);
    medians.*part = runs[runs.size() / 2].*part;
  }
  return medians;
}

// The pair of runs whose ratio is the median: a busy machine slows both of a pair alike.
std::pair<double, double> MedianPair(const std::vector<Figures>& empty, const std::vector<Figures>& game) {
  // Shares of 2 and 3, 4 and 4, and 1 and 5 percent have ratios of 1.5, 1 and 5, so the pair of 2
  // and 3 is taken. Separate medians, 2 and 4, would give a ratio that no run had.
  std::vector<std::pair<double, double>> pairs;
  for (std::size_t run = 0; run < empty.size(); ++run) {
    pairs.emplace_back(empty[run].processorShare, game[run].processorShare);
  }
  std::ranges::sort(pairs, {}, [](const auto& pair) { return pair.second / pair.first; });
  return pairs[pairs.size() / 2];
}

// The start-up scene fades out, and the menu in.
double FadeSeconds() {
  const TemporaryFolder data;
  const Runtime runtime({.content = {GameContent()}, .dataFolder = data.Path()});
  return 2 * Mirel::SceneLoader::transition_duration();
}

}  // namespace

double MeasureMenu(Report& report, const VirtualDisplay& display) {
  std::vector<Figures> emptyRuns;
  std::vector<Figures> gameRuns;
  for (int run = 0; run < kRuns; ++run) {
    const TemporaryFolder data;
    // The two programs take turns, so that entries with the same index ran one after the other, as
    // MedianPair needs.
    emptyRuns.push_back(Watch(
        display, {platform::BuildTree() / "empty_window", platform::SourceTree() / "docs/screenshots/MainMenu.png"}));
    gameRuns.push_back(Watch(display, {platform::BuildTree() / "foodstands", "--data", data.Path()}));
  }
  const Figures empty = Medians(emptyRuns);
  const Figures game = Medians(gameRuns);
  const auto [emptyShare, gameShare] = MedianPair(emptyRuns, gameRuns);

  report.Heading(fmt::format("An empty window that draws one picture (medians of {} runs)", kRuns));
  report.Note("start to the first change of the screen", empty.firstChangeSeconds * 1000, "ms");
  report.Note("start until the top of the screen settles", empty.startSeconds * 1000, "ms");
  report.Note("peak memory", empty.mebibytes, "MiB");
  report.Note("processor time (of the median pair)", emptyShare * 100, "% of a core");
  report.Heading("The game on its menu");
  report.Note("start to the first change of the screen", game.firstChangeSeconds * 1000, "ms");
  // A start of 1900 ms with fades of 1000 ms counts as 900. Beside an empty window's 700 ms the
  // limit is 1050, so it is met.
  report.AtMostTimes("start, less the fixed fades", (game.startSeconds - FadeSeconds()) * 1000,
                     empty.startSeconds * 1000, 1.5, "ms");
  report.AtMostTimes("peak memory", game.mebibytes, empty.mebibytes, 1.4, "MiB");
  report.AtMostTimes("processor time (of the median pair)", gameShare * 100, emptyShare * 100, 2, "% of a core");
  return empty.mebibytes;
}
