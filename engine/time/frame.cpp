#include "engine/time/frame.h"

#include <algorithm>
#include <array>

#include "engine/runtime.h"

namespace {

constexpr float kLongestFrame = 0.1f;
// The frames that the pace is taken over: a quarter of a second at 60 frames a second.
constexpr std::size_t kPaceFrames = 15;

struct Clocks {
  struct Time {
    // A float would lose whole frames after a few hours.
    double now = 0;
    float delta = 0;
  };

  Time& Of(Clock clock) { return clock == Clock::Game ? game : real; }

  Time game;
  Time real;
  float scale = 1;
  std::int64_t frame = 0;
  // The real lengths of the last frames, the oldest overwritten first.
  std::array<float, kPaceFrames> recent{};
};

Clocks& State() { return Runtime::State<Clocks>(); }

}  // namespace

namespace Frame {

float Now(Clock clock) { return static_cast<float>(State().Of(clock).now); }
float Delta(Clock clock) { return State().Of(clock).delta; }
std::int64_t Number() { return State().frame; }

float Pace() {
  const Clocks& clocks = State();
  const auto count = static_cast<std::ptrdiff_t>(std::min<std::int64_t>(clocks.frame, kPaceFrames));
  if (count == 0) return 0;
  std::array<float, kPaceFrames> lengths = clocks.recent;
  const auto middle = lengths.begin() + count / 2;
  std::nth_element(lengths.begin(), middle, lengths.begin() + count);
  return *middle;
}

float TimeScale() { return State().scale; }
void SetTimeScale(float scale) { State().scale = scale > 0 ? scale : 0; }

void Advance(float seconds) {
  Clocks& clocks = State();
  clocks.real.delta = seconds > 0 ? std::min(seconds, kLongestFrame) : 0;
  clocks.game.delta = clocks.real.delta * clocks.scale;
  clocks.real.now += clocks.real.delta;
  clocks.game.now += clocks.game.delta;
  clocks.recent[static_cast<std::size_t>(clocks.frame) % kPaceFrames] = clocks.real.delta;
  ++clocks.frame;
}

}  // namespace Frame
