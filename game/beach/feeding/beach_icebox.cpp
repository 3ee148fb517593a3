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
  left.startPoint = right.endPoint = left.doorTransform->Position();
  right.startPoint = left.endPoint = right.doorTransform->Position();
}

void BeachIcebox::TapDoor(const Collider& collider) {
  const auto tapped = std::ranges::find(_doors, Handle<Object>(collider.Self()), &Door::doorTransform);
  if (IsDoorPlayingAnim() || tapped == _doors.end()) return;
  const auto open = std::ranges::find_if(_doors, &Door::isOpen);
  Slide(open != _doors.end() ? *open : *tapped);
}

void BeachIcebox::Slide(Door& door) {
  AudioPlayer::Instance().Play("dver xolodilnika");
  door.isOpen = !door.isOpen;
  _moving = MoveTo(*door.doorTransform, door.isOpen ? door.endPoint : door.startPoint, kOpenTime);
}
