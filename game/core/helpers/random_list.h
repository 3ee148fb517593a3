#pragma once

#include <numeric>
#include <stdexcept>
#include <vector>

#include "engine/base/random.h"

// Three ways to deal values without end. One that is default-constructed is empty, and throws if it is asked.
namespace Extensions {

// What the lists share: all the values, and those left in this pass.
template <class T>
class DealtList {
 public:
  DealtList() = default;
  explicit DealtList(std::vector<T> elements) : _elemAll(std::move(elements)) {
    if (_elemAll.size() < 2) throw std::invalid_argument("Received list contains one or none elements.");
  }

 protected:
  // Whether a new pass had to begin.
  bool Refill() {
    if (_elemAll.empty()) throw std::out_of_range("List is empty.");
    if (!_elemLeft.empty()) return false;
    _elemLeft = _elemAll;
    return true;
  }

  T Take(std::size_t index) {
    T value = _elemLeft[index];
    _elemLeft.erase(_elemLeft.begin() + static_cast<std::ptrdiff_t>(index));
    return value;
  }

  std::vector<T> _elemAll;
  std::vector<T> _elemLeft;
};

// Gives each value once in every shuffled pass, never one twice in a row, and never T's default first.
template <class T>
class RandomList : public DealtList<T> {
 public:
  using DealtList<T>::DealtList;

  T Get() {
    std::vector<T>& left = this->_elemLeft;
    if (this->Refill()) Random::Shuffle(left);
    std::size_t index = Random::Int(0, static_cast<int>(left.size()));
    if (left[index] == _lastRandomGot) index = (index + 1) % left.size();
    return _lastRandomGot = this->Take(index);
  }

 protected:
  T _lastRandomGot{};
};

// Walks its values from the last to the first, again and again.
template <class T>
class CyclicList : public DealtList<T> {
 public:
  using DealtList<T>::DealtList;

  T Get() {
    this->Refill();
    return this->Take(this->_elemLeft.size() - 1);
  }
};

// Deals the integers from `min` up to but excluding `max` as RandomList does; `min` is first only if it is alone.
class RangeI : private RandomList<int> {
 public:
  RangeI() = default;
  RangeI(int min, int max) {
    if (max <= min) throw std::invalid_argument("Max random is less or equals min.");
    _elemAll.resize(max - min);
    std::iota(_elemAll.begin(), _elemAll.end(), min);
    _lastRandomGot = min;
  }

  int GetRandom() { return Get(); }
};

}  // namespace Extensions
