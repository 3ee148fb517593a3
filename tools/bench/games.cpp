// Each game in a window, untouched and while the robot plays, beside the empty window: the two are watched in turn.

#include <algorithm>
#include <thread>

#include "framework/core/scenes/scenes.h"
#include "game/core/map/free_games.h"
#include "game/core/progress/unlock_chain.h"
#include "platform/build_facts.h"
#include "tests/support/temporary_folder.h"
#include "tools/bench/measures.h"
#include "tools/bench/process.h"
#include "tools/bench/report.h"
#include "tools/bench/stopwatch.h"

namespace {

using namespace std::chrono_literals;

constexpr int kRounds = 3;
// From the opening on: a game is quiet at first, and busier once its customers come and the child plays.
constexpr auto kWatchedTime = 10s;
constexpr auto kLongestStart = 60s;
constexpr double kTimesTheEmptyWindow = 3;
// The game that a platformer in a level is measured against, and the most that it may take.
constexpr std::string_view kComparedGame = "CafeFeeding";
constexpr double kComparedTimes = 2.85;

double ShareOf(const Process& program) {
  const Stopwatch watched;
  const double before = program.ProcessorSeconds();
  std::this_thread::sleep_for(kWatchedTime);
  return (program.ProcessorSeconds() - before) / watched.Seconds();
}

double EmptyWindowShare() {
  const Process empty(
      {platform::BuildTree() / "empty_window", platform::SourceTree() / "docs/screenshots/MainMenu.png"});
  std::this_thread::sleep_for(500ms);
  return ShareOf(empty);
}

double GameShare(const std::string& scene, bool play) {
  const TemporaryFolder folder;
  const std::filesystem::path ready = folder.Path() / "ready";
  std::vector<std::string> command{"/proc/self/exe", "--scene", scene, "--ready", ready};
  if (play) command.emplace_back("--play");
  const Process game(std::move(command));
  const Stopwatch starting;
  while (!std::filesystem::exists(ready)) {
    if (starting.Seconds() > std::chrono::duration<double>(kLongestStart).count()) {
      throw std::runtime_error(scene + " did not start in its window");
    }
    std::this_thread::sleep_for(10ms);
  }
  return ShareOf(game);
}

struct Shares {
  double empty = 0;
  double game = 0;
  double times = 0;
};

// The median of the rounds, by their ratio.
Shares Compare(const std::string& scene, bool play) {
  std::vector<Shares> rounds;
  for (int round = 0; round < kRounds; ++round) {
    Shares shares{.empty = EmptyWindowShare()};
    shares.game = GameShare(scene, play);
    shares.times = shares.game / shares.empty;
    rounds.push_back(shares);
  }
  std::ranges::sort(rounds, {}, &Shares::times);
  return rounds[rounds.size() / 2];
}

void Line(Report& report, const std::string& what, const Shares& shares, double times) {
  report.AtMostTimes(fmt::format("{} (empty {:.0f} %)", what, shares.empty * 100), shares.game * 100,
                     shares.empty * 100, times, "% of a core");
}

}  // namespace

void MeasureGamesInWindows(Report& report) {
  report.Heading(fmt::format(
      "Processor time of each game in a window over its first {} s, beside the empty window (medians of {} pairs)",
      std::chrono::seconds(kWatchedTime).count(), kRounds));
  for (std::optional game = kFirstGame; game; game = UnlockChain::Next(*game)) {
    const std::string scene = EnumName(UnlockChain::SceneOf(*game));
    const double limit = scene == kComparedGame ? kComparedTimes : kTimesTheEmptyWindow;
    Line(report, scene + ", untouched", Compare(scene, false), limit);
    Line(report, scene + ", in play", Compare(scene, true), limit);
  }
}
