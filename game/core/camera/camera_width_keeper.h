#pragma once

#include "engine/scene/component.h"

// Zooms its object's Camera out on a screen that is too narrow to show `width` world units.
// Fields: `width`; `keepsBottom` (false), with which all the height that is gained lies above.
class CameraWidthKeeper : public Component {
 public:
  void ListFields(Fields& fields) override;

 private:
  void OnCreate() override;
  void OnUpdate() override;

  float _width = 0;
  bool _keepsBottom = false;

  float _leastSize = 0;
  float _bottom = 0;
};
