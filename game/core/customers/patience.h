#pragma once

class Object;

// What a waiting customer has left of its patience, and the line that shows it.
class Patience {
 public:
  // The usual range of rates: a patience of 1 lasts from 40 down to 20 seconds.
  static constexpr float kMinPatienceValue = 0.0005f;
  static constexpr float kMaxPatienceValue = 0.001f;

  Patience() = default;
  // A fiftieth of a second of waiting costs `decreaseValue`.
  explicit Patience(float decreaseValue, float amount = 1)
      : _patienceAmount(amount), _patienceDecValue(decreaseValue) {}

  // Never below 0.
  float Amount() const { return _patienceAmount; }

  // Takes this frame's share off.
  void DecreesePatience();
  // Shows the amount as the line's x scale.
  void UpdatePatience(Object& progressLine) const;

 private:
  float _patienceAmount = 1;
  float _patienceDecValue = 0;
};
