/*
 * Resizes the camera every frame to the larger of its starting size and what the width needs at
 * the current aspect.
 */
#include "game/core/camera/camera_width_keeper.h"

#include <algorithm>

#include "engine/engine.h"

void CameraWidthKeeper::ListFields(Fields& fields) {
  fields.Required("width", _width);
  fields.Optional("keepsBottom", _keepsBottom);
}

void CameraWidthKeeper::OnCreate() {
  _leastSize = Self().Get<Camera>().Size();
  _bottom = Self().Position().y - _leastSize;
  OnUpdate();
}

void CameraWidthKeeper::OnUpdate() {
  // Size is half the height: a width of 10 at aspect 0.5 needs 10 / 2 / 0.5 = 10.
  const float size = std::max(_leastSize, _width / 2 / Display::Aspect());
  Self().Get<Camera>().SetSize(size);
  if (_keepsBottom) Self().SetY(_bottom + size);
}
