#include "game/core/camera/camera_width_keeper.h"

#include <algorithm>

#include "engine/engine.h"

void CameraWidthKeeper::ListFields(Fields& fields) { fields.Required("width", _width); }

void CameraWidthKeeper::OnCreate() {
  _leastSize = Self().Get<Camera>().Size();
  OnUpdate();
}

void CameraWidthKeeper::OnUpdate() {
  Self().Get<Camera>().SetSize(std::max(_leastSize, _width / 2 / Display::Aspect()));
}
