#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <map>

#include "engine/audio/sound_source.h"
#include "engine/draw/display.h"
#include "engine/draw/renderer.h"
#include "engine/scene/world.h"
#include "game/core/map/free_games.h"
#include "game/core/progress/unlock_chain.h"
#include "platform/audio_device.h"
#include "tests/robots/journey.h"
#include "tests/robots/robot.h"
#include "tests/support/temporary_folder.h"
#include "tools/bench/measures.h"
#include "tools/bench/process.h"
#include "tools/bench/report.h"
#include "tools/bench/stopwatch.h"
#include "tools/harness/game_probe.h"
#include "tools/harness/late_pictures.h"

namespace {

constexpr float kLongestGame = 900;
constexpr float kSecondsOfMusic = 10;
// A child looks at the menu before choosing an age; otherwise the menu's play would be the one frame before the tap.
constexpr float kSecondsOnTheMenu = 3;
// Drawing every frame would take as long as playing. All frames of the start-up scene, where the
// driver warms up as in the game, and each frame that brings a scene are drawn as well.
constexpr int kFramesToADrawnOne = 60;
// The longest that a scene may take to load, in milliseconds: on a machine whose load average stays below the quiet
// one, and on any other. The figures are for a load average up to 5; a busier machine slows the reading threads more.
constexpr double kQuietLoadAverage = 1;
constexpr double kLongestQuietLoad = 100;
constexpr double kLongestLoad = 150;

double LoadAverage() {
  double average = 0;
  return getloadavg(&average, 1) == 1 ? average : 0;
}

double ThreadSeconds() {
  timespec time{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
  return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) / 1e9;
}

// A first start of the whole game that is timed frame by frame.
class Chain : public Harness {
 public:
  struct SceneTimes {
    // The longest frame of a change to the scene, with its drawing: from the tap until the cover starts to lift.
    double load = 0;
    // The most that such a frame worked on the main thread, which a busy machine changes less.
    double loadWork = 0;
    // The frames between transitions, with the robot's looking.
    double play = 0;
    int frames = 0;
    // Of whole frames drawn during play: the pixels filled for each pixel of the screen.
    std::vector<double> overdraw;
  };

  // Without a renderer nothing is drawn.
  explicit Chain(Renderer* renderer) : _renderer(renderer) {
    options.dataFolder = _data.Path();
    if (renderer) options.sound = SoundOutput::Loopback;
    options.log = [](Log::Level level, std::string_view text) {
      if (level == Log::Level::Error) fmt::print(stderr, "error: {}\n", text);
    };
  }
  ~Chain() override { Quit(); }

  // Returns how many games were not finished.
  int Play() {
    Start();
    const LatePictures late;
    Wait(kSecondsOnTheMenu);
    if (!Journey::ChooseAge(*this, Age::AGE_FIVE_PLUS)) throw std::runtime_error("The map was not reached");
    int unfinished = 0;
    for (std::optional game = kFirstGame; game; game = UnlockChain::Next(*game)) {
      const std::string scene = EnumName(UnlockChain::SceneOf(*game));
      if (!Journey::Enter(*this, scene) || !Robot(*this).Play(kLongestGame)) ++unfinished;
    }
    Open("Jukebox");
    Wait(kSecondsOfMusic);
    latePictures = late.Names();
    return unfinished;
  }

  std::map<std::string, SceneTimes> times;
  std::vector<std::string> latePictures;

 private:
  void RunFrame() override {
    const Handle<Scene> before = World::ActiveScene();
    const Stopwatch frame;
    const double workBefore = _renderer ? ThreadSeconds() : 0;
    Harness::RunFrame();
    const bool loaded = before != World::ActiveScene();
    // Every frame of a change of scenes is drawn, from the tap until the cover starts to lift.
    const bool changing = loaded || GameProbe::IsLoading() || !Display::PicturesReady();
    const bool sampled = Frame::Number() % kFramesToADrawnOne == 0;
    if (_renderer && (changing || SceneName() == firstScene || sampled)) _renderer->DrawFrame();
    if (loaded) {
      TakeEvents();
      EndChange();
      _changeTo = SceneName();
    }
    if (changing) {
      _change.load = std::max(_change.load, frame.Seconds());
      if (_renderer) _change.loadWork = std::max(_change.loadWork, ThreadSeconds() - workBefore);
      return EndFrame();
    }
    EndChange();
    SceneTimes& scene = times[SceneName()];
    if (_renderer && sampled) scene.overdraw.push_back(_renderer->Overdraw());
    scene.play += _sinceLastFrame.Seconds();
    ++scene.frames;
    EndFrame();
  }

  // The frames of a change count for the scene that it brought.
  void EndChange() {
    if (_changeTo.empty()) return;
    SceneTimes& scene = times[std::exchange(_changeTo, {})];
    scene.load = std::max(scene.load, std::exchange(_change.load, 0));
    scene.loadWork = std::max(scene.loadWork, std::exchange(_change.loadWork, 0));
  }

  void EndFrame() {
    if (_renderer) SoundListener::MixLoopback(platform::AudioDevice::kLoopbackRate / kFramesASecond);
    _sinceLastFrame = {};
  }

  TemporaryFolder _data;
  Renderer* _renderer;
  Stopwatch _sinceLastFrame;
  // The change of scenes under way, and the scene that it has brought.
  SceneTimes _change;
  std::string _changeTo;
};

}  // namespace

void MeasureDrawnChain(Report& report, double emptyMebibytes) {
  platform::Window window({.title = "bench"});
  Renderer renderer(window);
  Chain chain(&renderer);
  const double loadBefore = LoadAverage();
  const int unfinished = chain.Play();
  const double loadAfter = LoadAverage();
  const double leastLoad = std::min(loadBefore, loadAfter);
  const double mostLoad = std::max(loadBefore, loadAfter);
  const double longestLoad = mostLoad < kQuietLoadAverage ? kLongestQuietLoad : kLongestLoad;

  report.Heading("The whole chain, played by the robots in a window");
  report.AtMost("games left unfinished", unfinished, 0, "");
  report.AtMostTimes("peak memory", PeakMebibytesOf(getpid()), emptyMebibytes, 1.8, "MiB");
  report.AtMost("pictures decoded during play", static_cast<double>(chain.latePictures.size()), 0, "");
  for (const std::string& picture : chain.latePictures) report.Heading("    " + picture);
  report.Heading("Pixels filled for each pixel of the screen by a whole frame (each scene's median)");
  for (auto& [scene, times] : chain.times) {
    if (times.overdraw.empty()) continue;
    std::ranges::sort(times.overdraw);
    report.Note(scene, times.overdraw[times.overdraw.size() / 2], "times");
  }
  report.Heading(
      fmt::format("Loading: the longest frame of a change to the scene, from the tap until the cover starts to lift, "
                  "with the textures and the drawing (each scene's slowest), at a load average "
                  "of {:.1f} to {:.1f}",
                  leastLoad, mostLoad));
  for (const auto& [scene, times] : chain.times) {
    if (times.load == 0) continue;
    report.AtMost(fmt::format("{} ({:.0f} ms of work)", scene, times.loadWork * 1000), times.load * 1000, longestLoad,
                  "ms");
  }
}

void MeasureUndrawnChain(Report& report) {
  Chain chain(nullptr);
  chain.Play();
  report.Heading("Undrawn play, the robot's own work included");
  for (const auto& [scene, times] : chain.times) {
    if (times.frames == 0) continue;
    report.AtLeast(scene, times.frames * HeadlessRun::kFrameSeconds / times.play, 100, "x real time");
  }
}
