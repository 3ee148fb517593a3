#include "game/beach/ice_cream/bar_camera.h"

#include "engine/engine.h"

namespace {

constexpr float kWideSize = 6;
constexpr float kCloseSize = 5;
constexpr float kEntranceX = -4;
constexpr float kLeftOfMachine = 2.5f;
constexpr float kMoveSeconds = 1;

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

void ShowMachine(Owner& owner, const Object& machine, float seconds) {
  Move(owner, machine.Position().x - kLeftOfMachine, kCloseSize, seconds);
}

void ShowWholeBar(Owner& owner) { Move(owner, 0, kWideSize, kMoveSeconds); }

}  // namespace BarCamera
