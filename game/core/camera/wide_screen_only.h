#pragma once

#include "engine/scene/component.h"

// Shows its object's children only on a screen that is wide enough, so that no edge cuts a bystander in half.
// Fields: `leastAspect`, the width over the height.
class WideScreenOnly : public Component {
 public:
  void ListFields(Fields& fields) override;

 private:
  void OnCreate() override { OnUpdate(); }
  void OnUpdate() override;

  float _leastAspect = 0;
};
