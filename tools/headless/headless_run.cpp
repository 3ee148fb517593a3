/*
 * Drives a runtime frame by frame and feeds it input, with time counted in frames and not read
 * from a clock. Start hands Launch a copy of the options with the recorder attached; waiting,
 * touching and typing then all go through Step. Step needs a started run, since the frame goes to
 * Runtime::Current().
 */
#include "tools/headless/headless_run.h"

#include <cmath>

#include "engine/draw/renderer.h"
#include "engine/scene/world.h"
#include "platform/build_facts.h"
#include "platform/folders.h"
#include "tools/headless/screen.h"

namespace {

// Rounds to the nearest frame: 0.01 seconds is 0.6 and gives 1, but 0.005 is 0.3 and gives none.
int FramesIn(float seconds) { return ToInt(std::round(seconds * HeadlessRun::kFramesASecond)); }

}  // namespace

ContentRoot GameContent() { return {platform::ContentFolder(), platform::ArtFolder()}; }

ContentRoot TestContent() { return {platform::SourceTree() / "tests/content", platform::BuildTree() / "test_art"}; }

HeadlessRun::HeadlessRun() : options{.content = {GameContent()}, .language = "English", .online = false} {}

// Defined here because the header only declares Renderer. Members go in reverse order, so the
// runtime ends before the recorder that its observers point to.
HeadlessRun::~HeadlessRun() = default;

void HeadlessRun::Start() {
  // The old run ends before the time is reset, so what it reports while quitting keeps its own
  // time.
  Quit();
  _frames = 0;
  _recorder.SetTime(0);
  // A copy, or else each Start would wrap the recorder's log sink around the one from the last.
  RuntimeOptions observed = options;
  _recorder.Attach(observed);
  _runtime = Launch(std::move(observed));
}

std::unique_ptr<Runtime> HeadlessRun::Launch(RuntimeOptions observed) {
  return std::make_unique<Runtime>(std::move(observed));
}

void HeadlessRun::Quit() { _runtime.reset(); }

void HeadlessRun::Step(int frames) {
  for (int i = 0; i < frames; ++i) {
    // Counted before the frame runs, so happenings in the first frame bear 1/60 and not 0.
    ++_frames;
    _recorder.SetTime(Time());
    RunFrame();
  }
}

void HeadlessRun::RunFrame() { Runtime::Current().Step(kFrameSeconds); }

void HeadlessRun::Wait(float seconds) { Step(FramesIn(seconds)); }

bool HeadlessRun::WaitUntil(const std::function<bool()>& holds, float limit) {
  // Tests once more after the last frame: a limit of 1 second allows 60 frames and 61 tests, and a
  // limit of 0 tests once.
  for (int left = FramesIn(limit); !holds(); --left) {
    if (left <= 0) return false;
    Step();
  }
  return true;
}

float HeadlessRun::Time() const { return static_cast<float>(_frames) / kFramesASecond; }

void HeadlessRun::Down(Vec2 point, int finger) {
  // Kept as the start of the next Slide; there is one such point for all fingers.
  InputFeed::TouchDown(finger, _lastTouch = point);
  Step();
}

void HeadlessRun::Move(Vec2 point, int finger) {
  InputFeed::TouchMove(finger, _lastTouch = point);
  Step();
}

void HeadlessRun::Up(int finger) {
  InputFeed::TouchUp(finger);
  Step();
}

void HeadlessRun::PressKey(Key key) {
  InputFeed::PressKey(key);
  Step();
}

void HeadlessRun::Type(std::string_view text) {
  InputFeed::Type(text);
  Step();
}

void HeadlessRun::SetInBackground(bool background) {
  Runtime::Current().SetFocused(!background);
  Runtime::Current().SetInBackground(background);
  Step();
}

void HeadlessRun::Tap(Vec2 point) {
  Down(point);
  Up();
}

void HeadlessRun::Tap(const Object& object) { Tap(Screen::Middle(object)); }

void HeadlessRun::Tap(std::string_view path) { Tap(World::Get(path)); }

void HeadlessRun::Slide(Vec2 to, float seconds) {
  const Vec2 from = _lastTouch;
  // At least one move, so that 0 seconds still reaches `to` without dividing by zero. 0.3 seconds
  // gives 18 moves, the last exactly at `to`.
  const int frames = std::max(FramesIn(seconds), 1);
  for (int i = 1; i <= frames; ++i) Move(glm::mix(from, to, static_cast<float>(i) / static_cast<float>(frames)));
}

void HeadlessRun::Drag(Vec2 from, Vec2 to, float seconds) {
  Down(from);
  Slide(to, seconds);
  Up();
}

void HeadlessRun::SaveShot(const std::filesystem::path& file) {
  if (!_renderer) _renderer = Renderer::Offscreen();
  _renderer->SaveShot(file);
}

std::vector<std::string> HeadlessRun::Texts(Happening::Kind kind) const {
  std::vector<std::string> texts;
  for (const Happening& happening : Events()) {
    if (happening.kind == kind) texts.push_back(happening.text);
  }
  return texts;
}
