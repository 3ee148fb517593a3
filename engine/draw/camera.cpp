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

Matrix Camera::WorldToScreen() const {
  const float pixelsPerUnit = Display::Size().y / (2 * _size);
  return Matrix::Of(Display::Size() / 2.f - Self().Position() * pixelsPerUnit, 0, Vec2(pixelsPerUnit));
}

void Camera::OnSwitchedOn() { RunningCameras().emplace_back(*this); }

void Camera::OnSwitchedOff() { std::erase(RunningCameras(), Handle<Camera>(*this)); }

void Camera::ListFields(Fields& fields) {
  fields.Optional("size", _size);
  fields.Optional("background", _background);
  fields.Check(_size > 0, "a camera's size must be above 0");
}
