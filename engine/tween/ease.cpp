/*
 * Maps a share of time to a share of the way. Out turns a shape round and InOut joins both forms,
 * while Spring and Bounce are already written as endings. Eased answers both ends itself, so the
 * curves have to be right only in between.
 */
#include "engine/tween/ease.h"

#include <cmath>

#include "engine/base/math.h"

namespace {

using Shape = float (*)(float);

float Sine(float t) { return 1 - std::cos(t * kPi / 2); }
float Quad(float t) { return t * t; }
float Cubic(float t) { return t * t * t; }
float Quart(float t) { return Quad(Quad(t)); }

float Back(float t) {
  // Swings out by a tenth of the way.
  constexpr float kSwing = 1.70158f;
  return t * t * ((kSwing + 1) * t - kSwing);
}

// Quad gives 0.25 at 0.5, so its Out gives 0.75 there.
float Out(Shape in, float t) { return 1 - in(1 - t); }
float InOut(Shape in, float t) { return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2; }

float Spring(float t) {
  constexpr float kPeriod = 0.3f;
  // At 1 this is still about 0.0005 off, which Eased hides by answering 1 itself.
  return 1 - std::exp2(-10 * t) * std::cos(t * 2 * kPi / kPeriod);
}

// A fall that takes one unit of time, then three hops, each half as long as the one before.
float Bounce(float t) {
  float time = t * 2.75f;
  if (time < 1) return time * time;
  time -= 1;
  float hop = 1;
  // At t = 0.8 the time after the fall is 1.2. The first hop takes 1 of it, leaving 0.2 in a hop
  // of 0.5, so the result is 1 - 0.2 * 0.3 = 0.94.
  for (; hop > 0.25f && time > hop; hop /= 2) time -= hop;
  return 1 - time * (hop - time);
}

}  // namespace

float Eased(Ease ease, float share) {
  // Written this way round so that NaN gives 0 too.
  if (!(share > 0)) return 0;
  if (share >= 1) return 1;
  // clang-format off
  switch (ease) {
    case Ease::Linear: return share;
    case Ease::InSine: return Sine(share);
    case Ease::OutSine: return Out(Sine, share);
    case Ease::InOutSine: return InOut(Sine, share);
    case Ease::InQuad: return Quad(share);
    case Ease::OutQuad: return Out(Quad, share);
    case Ease::InOutQuad: return InOut(Quad, share);
    case Ease::InCubic: return Cubic(share);
    case Ease::OutCubic: return Out(Cubic, share);
    case Ease::InOutCubic: return InOut(Cubic, share);
    case Ease::InQuart: return Quart(share);
    case Ease::OutQuart: return Out(Quart, share);
    case Ease::InQuint: return Quart(share) * share;
    case Ease::InBack: return Back(share);
    case Ease::OutBack: return Out(Back, share);
    case Ease::OutElastic: return Spring(share);
    case Ease::OutBounce: return Bounce(share);
  }
  // clang-format on
  return share;
}
