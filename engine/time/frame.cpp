#include "engine/time/frame.h"

#include <algorithm>

#include "engine/runtime.h"

namespace {

constexpr float kLongestFrame = 0.1f;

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
};

Clocks& State() { return Runtime::State<Clocks>(); }

}  // namespace

namespace Frame {

float Now(Clock clock) { return static_cast<float>(State().Of(clock).now); }
float Delta(Clock clock) { return State().Of(clock).delta; }
std::int64_t Number() { return State().frame; }

float TimeScale() { return State().scale; }
void SetTimeScale(float scale) { State().scale = scale > 0 ? scale : 0; }

void Advance(float seconds) {
  Clocks& clocks = State();
  clocks.real.delta = seconds > 0 ? std::min(seconds, kLongestFrame) : 0;
  clocks.game.delta = clocks.real.delta * clocks.scale;
  clocks.real.now += clocks.real.delta;
  clocks.game.now += clocks.game.delta;
  ++clocks.frame;
}

}  // namespace Frame
