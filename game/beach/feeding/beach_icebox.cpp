/*
 * Slides either of two doors across the other when one is tapped. TapDoor picks the door and the
 * direction, and Slide moves it and records the result only on arrival. Taps during a slide are
 * dropped, which keeps at most one door open.
 */
#include "game/beach/feeding/beach_icebox.h"

#include <algorithm>

#include "engine/content/fields.h"
#include "engine/touch/collider.h"
#include "game/core/sound/audio_player.h"

namespace {

constexpr float kOpenTime = 0.3f;

}  // namespace

void BeachIcebox::ListFields(Fields& fields) {
  fields.Required("doorLTransform", _doors[0].doorTransform);
  fields.Required("doorRTransform", _doors[1].doorTransform);
}

void BeachIcebox::OnCreate() {
  auto& [left, right] = _doors;
  // Each door opens onto the other's closed place: with doors at x 1 and 3, the left slides from 1
  // to 3 and the right from 3 to 1. Both must still be closed when this runs.
  left.startPoint = right.endPoint = left.doorTransform->Position();
  right.startPoint = left.endPoint = right.doorTransform->Position();
}

bool BeachIcebox::IsDoorPlayingAnim() const { return std::ranges::any_of(_doors, &Door::IsPlayingAnim); }

bool BeachIcebox::IsDoorCollider(const Collider& collider) const {
  return std::ranges::count(_doors, Handle<Object>(collider.Self()), &Door::doorTransform) > 0;
}

void BeachIcebox::TapDoor(const Collider& collider) {
  if (IsDoorPlayingAnim() || !IsDoorCollider(collider)) return;
  AudioPlayer::Instance().Play("dver xolodilnika");
  if (const auto open = std::ranges::find_if(_doors, &Door::isOpen); open != _doors.end()) {
    open->Close();
  } else {
    // This cannot miss, because IsDoorCollider has already matched the collider's own object to a
    // door.
    std::ranges::find(_doors, Handle<Object>(collider.Self()), &Door::doorTransform)->Open();
  }
}

void BeachIcebox::Door::Slide(Vec2 point, bool opens) {
  _moving = MoveTo(*doorTransform, point, kOpenTime).Ease(Ease::OutQuad).OnComplete([this, opens] { isOpen = opens; });
}
