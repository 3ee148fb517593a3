/*
 * Puts the full game under HeadlessRun and moves it between scenes by running frames until the
 * loader is idle. Launch supplies the runtime when Start asks for it.
 */
#include "tools/harness/harness.h"

#include <fmt/format.h>

#include "app/game.h"
#include "engine/content/content.h"
#include "engine/scene/world.h"
#include "tools/harness/game_probe.h"

namespace {

// Counted in the run's own seconds: at most 7200 frames, however fast they run.
constexpr float kLongestTransition = 120;

}  // namespace

std::unique_ptr<Runtime> Harness::Launch(RuntimeOptions observed) { return StartGame(std::move(observed), firstScene); }

const std::string& Harness::SceneName() const { return World::ActiveScene().Name(); }

void Harness::Open(std::string_view scene) {
  if (!IsRunning()) Start();
  const std::optional<std::string> name = Content::FindScene(scene);
  if (!name) throw std::invalid_argument(fmt::format("there is no scene \"{}\"", scene));
  // The start-up scene asks for its own transition at the end of the first frame.
  if (Frame::Number() == 0) Step();
  WaitOutTransition();
  GameProbe::RequestScene(*name);
  // WaitUntil tests before its first frame, so this relies on IsLoading being true as soon as the
  // request returns.
  WaitOutTransition();
}

void Harness::WaitOutTransition() {
  if (!WaitUntil([] { return !GameProbe::IsLoading(); }, kLongestTransition)) {
    throw std::runtime_error("the transition between scenes does not end");
  }
}

bool Harness::WaitForScene(std::string_view scene, float limit) {
  return WaitUntil([&] { return SceneName() == scene && !GameProbe::IsLoading(); }, limit);
}
