/*
 * Draws numbers from two separately seeded generators, so that drawing for effects does not shift
 * the sequence used for play.
 */
#include "engine/base/random.h"

#include "engine/runtime.h"

namespace {

struct PlayDice : Dice {
  PlayDice() : Dice(Runtime::Options().seed) {}
};

struct EffectDice : Dice {
  EffectDice() : Dice(~Runtime::Options().seed) {}
};

}  // namespace

// The standard distributions differ from library to library, so these scale the generator's bits themselves.
int Dice::Int(int min, int max) {
  if (max <= min) return min;
  const auto span = static_cast<std::uint64_t>(std::int64_t{max} - min);
  // The high half of the product scales a 32-bit draw to the span: 2^31 with 0 to 10 gives 5.
  // `max` itself is not reached.
  return static_cast<int>(min + static_cast<std::int64_t>(_generator() * span >> 32));
}

float Dice::Float(float min, float max) {
  // The 24 bits left of a 32-bit draw fit a float exactly, so the share stays below 1.
  const float share = static_cast<float>(_generator() >> 8) / (1 << 24);
  return min + (max - min) * share;
}

int Random::Int(int min, int max) { return Runtime::State<PlayDice>().Int(min, max); }
float Random::Float(float min, float max) { return Runtime::State<PlayDice>().Float(min, max); }
Dice& Random::ForEffects() { return Runtime::State<EffectDice>(); }
