/*
 * Computes a curve's value at a time, after SetShape has given each key its slope. Slopes depend
 * on the neighbouring keys, so they are set once all keys are there.
 */
#include "engine/animation/curve.h"

#include <algorithm>

namespace {

// The harmonic mean is never steeper than twice the flatter side, which keeps the curve from overshooting.
float SlopeBetween(float before, float after) { return before * after > 0 ? 2 * before * after / (before + after) : 0; }

}  // namespace

void Curve::SetShape(Shape shape, float period) {
  _shape = shape;
  if (_keys.size() < 2) return;
  const auto rise = [this](std::size_t to) {
    return (_keys[to].value - _keys[to - 1].value) / (_keys[to].time - _keys[to - 1].time);
  };
  for (std::size_t i = 1; i + 1 < _keys.size(); ++i) _keys[i].slope = SlopeBetween(rise(i), rise(i + 1));
  Key& first = _keys.front();
  Key& last = _keys.back();
  // For a period of 2, keys at 0 and 2 with equal values close the loop, and both ends share one
  // slope across the seam.
  const bool closed = first.time == 0 && last.time == period && first.value == last.value;
  first.slope = last.slope = closed ? SlopeBetween(rise(_keys.size() - 1), rise(1)) : 0;
}

float Curve::Between(float time) const {
  // The search is for a strictly later key, so a step takes its new value exactly at its key's
  // time.
  const auto to = std::ranges::find_if(_keys, [time](const Key& key) { return key.time > time; });
  if (to == _keys.begin()) return to->value;
  const Key& from = to[-1];
  if (to == _keys.end() || _shape == Shape::Steps) return from.value;

  const float span = to->time - from.time;
  const float t = (time - from.time) / span;
  const float rise = to->value - from.value;
  if (_shape == Shape::Linear) return from.value + rise * t;
  // A cubic Hermite curve: the slope term vanishes at t = 0 and t = 1, so the keys are met
  // exactly.
  return from.value + rise * t * t * (3 - 2 * t) + span * t * (1 - t) * (from.slope * (1 - t) - to->slope * t);
}
