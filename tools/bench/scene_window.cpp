// The game in one scene, drawn in a window at 60 frames a second, for the bench to watch from outside.

#include <fstream>
#include <thread>

#include "engine/draw/renderer.h"
#include "tests/robots/journey.h"
#include "tests/robots/robot.h"
#include "tests/support/temporary_folder.h"
#include "tools/bench/measures.h"

namespace {

using Clock = std::chrono::steady_clock;

class InWindow : public Harness {
 public:
  InWindow() { options.dataFolder = _data.Path(); }
  ~InWindow() override { Quit(); }

  // Until the window is closed or the process is asked to end.
  void Run(const std::string& scene, bool play, const std::filesystem::path& ready) {
    // The way there is neither drawn nor waited for.
    Start();
    if (!Journey::ChooseAge(*this, Age::AGE_FIVE_PLUS)) throw std::runtime_error("The map was not reached");
    Open(scene);
    _shown = true;
    _due = Clock::now();
    // The bench watches from the scene's opening on, its first frame and fade included.
    Step();
    std::ofstream{ready};
    // At a child's pace the robot is still playing when the bench has seen enough.
    while (!play || Robot(*this, Robot::kChildsPace).Play(1e6f)) Wait(1);
  }

 private:
  void RunFrame() override {
    while (const auto event = _window.Poll()) {
      if (std::holds_alternative<platform::CloseEvent>(*event)) std::exit(EXIT_SUCCESS);
      if (std::holds_alternative<platform::ExposeEvent>(*event)) _renderer.ShowAgain();
    }
    Harness::RunFrame();
    if (!_shown) return;
    _renderer.DrawFrame();
    std::this_thread::sleep_until(_due += std::chrono::nanoseconds(1'000'000'000 / kFramesASecond));
  }

  TemporaryFolder _data;
  platform::Window _window{{.title = "bench"}};
  Renderer _renderer{_window};
  bool _shown = false;
  Clock::time_point _due;
};

}  // namespace

void ShowSceneInWindow(const std::string& scene, bool play, const std::filesystem::path& ready) {
  InWindow().Run(scene, play, ready);
}
