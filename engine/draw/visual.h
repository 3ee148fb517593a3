#pragma once

#include "engine/base/color.h"
#include "engine/scene/component.h"

// A component with a colour that tweens and clips can change. Fields: `color`, `alpha`.
class Visual : public Component {
 public:
  const Color& Tint() const { return _color; }
  void SetTint(Color color) { _color = color; }
  float Alpha() const { return _color.a; }
  void SetAlpha(float alpha) { _color.a = alpha; }

  void ListFields(Fields& fields) override;

 private:
  Color _color;
};
