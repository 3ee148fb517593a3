/*
 * Turns a position and half a height into the matrix that maps the world to pixels. Running
 * cameras stand in a list in runtime state, appended when switched on and erased when switched
 * off, and the last one is the main camera. OnLateUpdate compares the frame's pose with the one
 * before to decide whether WorldToScreen rounds to whole pixels.
 */
#include "engine/draw/camera.h"

#include <stdexcept>

#include "engine/content/fields.h"
#include "engine/draw/display.h"
#include "engine/runtime.h"

namespace {

std::vector<Handle<Camera>>& RunningCameras() { return Runtime::State<std::vector<Handle<Camera>>>(); }

}  // namespace

Handle<Camera> Camera::FindMain() { return RunningCameras().empty() ? nullptr : RunningCameras().back(); }

Camera& Camera::Main() {
  const Handle<Camera> camera = FindMain();
  if (!camera) throw std::logic_error("no camera is running; put it first in the scene");
  return *camera;
}

Rect Camera::View() const { return Rect::Around(Self().Position(), Vec2(Display::Aspect(), 1) * (2 * _size)); }

// At size 5 the view is 10 units high, so 1080 pixels give 108 a unit.
float Camera::PixelsPerUnit() const { return Display::Size().y / (2 * _size); }

Matrix Camera::WorldToScreenFrom(Vec2 pixel) const {
  return Matrix::Of(Display::Size() / 2.f - pixel, 0, Vec2(PixelsPerUnit()));
}

Matrix Camera::WorldToScreen() const {
  const Vec2 pixel = Self().Position() * PixelsPerUnit();
  return WorldToScreenFrom(_pans ? glm::round(pixel) : pixel);
}

Matrix Camera::ExactWorldToScreen() const { return WorldToScreenFrom(Self().Position() * PixelsPerUnit()); }

void Camera::OnLateUpdate() {
  const std::pair pose{Self().Position(), PixelsPerUnit()};
  // Without a last pose, as on the first frame, it does not pan.
  _pans = _lastPose && pose.first != _lastPose->first && pose.second == _lastPose->second;
  _lastPose = pose;
}

void Camera::OnSwitchedOn() { RunningCameras().emplace_back(*this); }

void Camera::OnSwitchedOff() { std::erase(RunningCameras(), Handle<Camera>(*this)); }

void Camera::ListFields(Fields& fields) {
  fields.Optional("size", _size);
  fields.Optional("background", _background);
  fields.Check(_size > 0, "a camera's size must be above 0");
}
