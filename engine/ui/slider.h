#pragma once

#include "engine/ui/pressable.h"

class UiRect;

// A value that follows the pointer along its object's rectangle. Fields: `min` (0), `max` (1), `value`, `vertical`,
// `fill` (anchored from the start to the value), `handle` (anchored at the value), and those of Pressable.
class Slider : public Pressable {
 public:
  // Raised for every change, also for one that code makes.
  Event<float> Changed;

  float Value() const { return _value; }
  // Kept within the range.
  void SetValue(float value);
  // Without raising Changed.
  void SetValueQuietly(float value);
  void SetRange(float min, float max);
  void SetVertical(bool vertical);
  // Either may be empty.
  void SetParts(Handle<UiRect> fill, Handle<UiRect> handle);

  void ListFields(Fields& fields) override;

 private:
  void OnCreate() override { SetValueQuietly(_value); }
  void OnHold(Vec2 point, bool first) override;
  bool KeepsDrags() const override { return true; }
  void PlaceParts();

  float _min = 0;
  float _max = 1;
  float _value = 0;
  bool _vertical = false;
  Handle<UiRect> _fill;
  Handle<UiRect> _handle;
};
