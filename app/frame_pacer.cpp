/*
 * Spaces the frames evenly by adding one fixed step to the last due time.
 */
#include "app/frame_pacer.h"

namespace {

constexpr std::chrono::nanoseconds kFrame(1'000'000'000 / 60);

}  // namespace

float FramePacer::Advance(Time now) {
  const Time last = _due;
  _due += kFrame;
  // Up to about 8.3 ms late, the due time stays on its grid and the frame covers 16.7 ms. At 20 ms
  // late, the due time jumps to now and the frame covers 36.7 ms.
  if (now > _due + kFrame / 2) _due = now;
  return std::chrono::duration<float>(_due - last).count();
}
