#pragma once

#include <chrono>

// Sets the times of the frames: 60 a second whatever the display's rate, because some things move a fixed step a frame.
class FramePacer {
 public:
  using Time = std::chrono::steady_clock::time_point;

  explicit FramePacer(Time now) : _due(now) {}

  // Moves on to the next frame, and returns the seconds that it covers. A little lateness is made up by the frames
  // that follow; after more, the frame is longer, so that the game neither slows down nor races to catch up.
  float Advance(Time now);
  // When that frame should begin.
  Time Due() const { return _due; }

 private:
  Time _due;
};
