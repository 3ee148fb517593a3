#pragma once

#include <cstdint>

// Game time follows the time scale and stands still in a pause; real time does not.
enum class Clock { Game, Real };

namespace Frame {

// Seconds from the start of the run to this frame.
float Now(Clock clock = Clock::Game);

// Seconds from the last frame to this one.
float Delta(Clock clock = Clock::Game);

// The usual length of a real frame of late: the median of the last few, which a long frame among them leaves alone.
// 0 until the first frame runs.
float Pace();

// 0 until the first frame runs.
std::int64_t Number();

float TimeScale();
// Counts from the next frame.
void SetTimeScale(float scale);

// For the Runtime. A long frame is clamped, so that a stall never skips play.
void Advance(float seconds);

}  // namespace Frame
