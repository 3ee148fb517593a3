/*
 * Each public call names a target x and a view size, and Move slides and zooms the main camera
 * there in the same time. Tweens still running on the camera are ended first, so a new call takes
 * over from wherever the camera is.
 */
#include "game/beach/ice_cream/bar_camera.h"

#include <algorithm>

#include "engine/draw/display.h"
#include "engine/engine.h"

namespace {

constexpr float kWideSize = 6;
constexpr float kCloseSize = 5;
constexpr float kEntranceX = -4;
constexpr float kLeftOfMachine = 2.5f;
// The seller waits this far to the right of the first machine.
constexpr float kSellerReach = 4.9f;
constexpr float kMoveSeconds = 1;
constexpr float kPanSeconds = 1.5f;

void Move(Owner& owner, float x, float size, float seconds) {
  Camera& camera = Camera::Main();
  Tweens::KillOn(camera.Self());
  Tweens::KillOn(camera);
  owner.MoveXTo(camera, x, seconds).Ease(Ease::OutSine);
  owner.ZoomTo(camera, size, seconds).Ease(Ease::OutSine);
}

}  // namespace

namespace BarCamera {

void ShowEntrance(Owner& owner) { Move(owner, kEntranceX, kWideSize, kMoveSeconds); }

void ZoomInOn(Owner& owner, const Object& machine) {
  // The second term puts the right edge kSellerReach from the machine. At an aspect of 1.33 it is
  // 5 * 1.33 - 4.9 = 1.75; from 1.48 up, 2.5 applies.
  const float left = std::min(kLeftOfMachine, kCloseSize * Display::Aspect() - kSellerReach);
  Move(owner, machine.Position().x - left, kCloseSize, kMoveSeconds);
}

void PanTo(Owner& owner, const Object& machine) {
  Move(owner, machine.Position().x - kLeftOfMachine, kCloseSize, kPanSeconds);
}

void ShowWholeBar(Owner& owner) { Move(owner, 0, kWideSize, kMoveSeconds); }

}  // namespace BarCamera
