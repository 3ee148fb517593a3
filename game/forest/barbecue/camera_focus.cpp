#include "game/forest/barbecue/camera_focus.h"

#include <algorithm>

#include "engine/engine.h"

namespace {

// All that the child picks from: the skewer cup, the bottles and the bowls, with a little room around them.
const Rect kStand{{-6.3f, -4.76f}, {1.9f, 1.3f}};
// Of the screen's height, what the wallet, the order and the watch leave free below them.
constexpr float kBelowTheHud = 0.79f;

Tween Approach(Owner& owner, Vec2 position, float size, float seconds) {
  Camera& camera = Camera::Main();
  Tweens::KillOn(camera);
  Tweens::KillOn(camera.Self());
  owner.ZoomTo(camera, size, seconds);
  return owner.MoveTo(camera.Self(), position, seconds);
}

}  // namespace

Tween BarbecueFocus::SetDeffaultFocus(Owner& owner, float seconds) { return Approach(owner, {0, 0}, 5, seconds); }

// As close as the screen's shape allows while the whole stand shows below the top of the screen's strip.
Tween BarbecueFocus::FocusOnSelectPlace(Owner& owner) {
  const float size = std::max(kStand.Size().y / 2 / kBelowTheHud, kStand.Size().x / 2 / Display::Aspect());
  return Approach(owner, {kStand.Center().x, kStand.min.y + size}, size, kSeconds);
}

Tween BarbecueFocus::FocusOnSpreadPlace(Owner& owner) { return Approach(owner, {-1.24f, -2.7f}, 1.45f, kSeconds); }
