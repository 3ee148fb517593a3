#pragma once

#include <vector>

// A number over time, through keys. Before the first key and after the last it holds their values.
class Curve {
 public:
  enum class Shape { Smooth, Linear, Steps };

  // Keys are added in the order of their times.
  void Add(float time, float value) { _keys.push_back({time, value, 0}); }
  // Once all keys stand. A smooth curve that ends at `period` as it began passes the seam without slowing.
  void SetShape(Shape shape, float period);

  float At(float time) const { return _keys.size() == 1 ? _keys.front().value : Between(time); }

 private:
  struct Key {
    float time;
    float value;
    float slope;
  };

  float Between(float time) const;

  std::vector<Key> _keys;
  Shape _shape = Shape::Smooth;
};
