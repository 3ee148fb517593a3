#pragma once

#include "engine/scene/component.h"

// Widens its stretched UiRect on a screen that is longer than the design's. Fields: `aspect` (16:9).
class RectTransformAligner : public Component {
 public:
  void ListFields(Fields& fields) override;

 private:
  void OnStart() override { UpdatePanel(); }
  void OnUpdate() override { UpdatePanel(); }
  void UpdatePanel();

  // The long side over the short one.
  float _aspect = 16.f / 9;
};
