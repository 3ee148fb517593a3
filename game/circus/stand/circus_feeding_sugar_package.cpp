/*
 * Plays a package's round trip to the given point in one sequence, and reports the spreading
 * partway through, not at the end.
 */
#include "game/circus/stand/circus_feeding_sugar_package.h"

#include "engine/engine.h"
#include "game/core/sound/audio_player.h"

namespace {

constexpr float kFlightTime = 1;
constexpr float kTilt = -35;
constexpr float kTiltingTime = 0.35f;
constexpr float kTiltedTime = 0.25f;
constexpr float kRightingTime = 0.25f;
// Counted from the end of the flight: the sugar falls at 1 + 0.3 = 1.3 s, just before the full
// tilt at 1.35 s.
constexpr float kSpreadingDelay = 0.3f;

}  // namespace

void CircusFeedingSugarPackage::ListFields(Fields& fields) {
  fields.Required("packageColor", _packageColor);
  fields.Required("tint", _tint);
  fields.Required("grains", _grains);
}

void CircusFeedingSugarPackage::OnCreate() {
  // Kept once, so that each trip ends where the package first stood.
  _startPos = Self().Position();
  Sprite& grains = _grains->Self().Get<Sprite>();
  grains.SetTint(_tint);
  grains.SetAlpha(0);
}

void CircusFeedingSugarPackage::PlaySpreadAnim(Vec2 point, const Action& onSpread) {
  // Off for the whole trip of 2.85 s, well past onSpread.
  Self().Get<Collider>().SetEnabled(false);
  StartSequence()
      .Then(MoveTo(*this, point, kFlightTime))
      .Then(TurnTo(*this, kTilt, kTiltingTime))
      .ThenWait(kTiltedTime)
      .Then(TurnTo(*this, 0, kRightingTime))
      .Then(MoveTo(*this, _startPos, kFlightTime))
      .CallAt(kFlightTime + kSpreadingDelay,
              [this, onSpread] {
                _grains->PlayState("drop", 0);
                AudioPlayer::Instance().Play("Saxar");
                onSpread();
              })
      .OnComplete([this] { Self().Get<Collider>().SetEnabled(true); });
}
