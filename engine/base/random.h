#pragma once

#include <cstdint>
#include <random>
#include <stdexcept>
#include <utility>

// A seeded generator that gives the same numbers on every machine.
class Dice {
 public:
  explicit Dice(std::uint32_t seed) : _generator(seed) {}

  // From `min` up to but excluding `max`; `min` when that range is empty.
  int Int(int min, int max);
  float Float(float min, float max);

 private:
  std::mt19937 _generator;
};

// The generator of play. Particles have their own, so that effects never change a game's course.
namespace Random {

// From `min` up to but excluding `max`; `min` when that range is empty.
int Int(int min, int max);
float Float(float min, float max);

// The generator of particles and shakes.
Dice& ForEffects();

// One of the items; throws if there is none.
template <class List>
auto Pick(const List& items) {
  if (items.empty()) throw std::out_of_range("there is nothing to pick from");
  return items[Int(0, static_cast<int>(items.size()))];
}

template <class List>
void Shuffle(List& items) {
  for (int last = static_cast<int>(items.size()) - 1; last > 0; --last) std::swap(items[last], items[Int(0, last + 1)]);
}

}  // namespace Random
