#include "game/forest/barbecue/camera_focus.h"

#include "engine/engine.h"

const BarbecueFocus BarbecueFocus::kHome{{0, 0}, 5};
const BarbecueFocus BarbecueFocus::kSelectPlace{{-1.38f, -2.2f}, 2.53f};
const BarbecueFocus BarbecueFocus::kSpreadPlace{{-1.24f, -2.7f}, 1.45f};

Tween BarbecueFocus::Approach(Owner& owner, float seconds) const {
  Camera& camera = Camera::Main();
  Tweens::KillOn(camera);
  Tweens::KillOn(camera.Self());
  owner.ZoomTo(camera, size, seconds);
  return owner.MoveTo(camera.Self(), position, seconds);
}
