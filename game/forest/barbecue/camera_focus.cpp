#include "game/forest/barbecue/camera_focus.h"

#include "engine/engine.h"

namespace {

Tween Approach(Owner& owner, Vec2 position, float size, float seconds) {
  Camera& camera = Camera::Main();
  Tweens::KillOn(camera);
  Tweens::KillOn(camera.Self());
  owner.ZoomTo(camera, size, seconds);
  return owner.MoveTo(camera.Self(), position, seconds);
}

}  // namespace

Tween BarbecueFocus::SetDeffaultFocus(Owner& owner, float seconds) { return Approach(owner, {0, 0}, 5, seconds); }

Tween BarbecueFocus::FocusOnSelectPlace(Owner& owner) { return Approach(owner, {-1.38f, -2.2f}, 2.53f, kSeconds); }

Tween BarbecueFocus::FocusOnSpreadPlace(Owner& owner) { return Approach(owner, {-1.24f, -2.7f}, 1.45f, kSeconds); }
