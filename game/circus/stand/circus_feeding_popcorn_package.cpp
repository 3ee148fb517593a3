/*
 * Plays the filling of one package as a single timed sequence, and keeps its collider off until
 * that ends.
 */
#include "game/circus/stand/circus_feeding_popcorn_package.h"

#include "engine/draw/particles.h"
#include "engine/engine.h"
#include "game/core/sound/audio_player.h"

namespace {

constexpr float kCoverTime = 0.5f;
constexpr float kFillDuration = 2.5f;
// Counted from the open cover: the drop stops at 0.5 + 1.5 = 2 s, one second before the popcorn
// has risen fully at 3 s.
constexpr float kDropDuration = kFillDuration - 1;
constexpr Vec2 kCornRise{0, 1.2f};

}  // namespace

void CircusFeedingPopcornPackage::ListFields(Fields& fields) {
  fields.Required("packageColor", _packageColor);
  fields.Required("cover", _cover);
  fields.Required("cornParts", _cornParts);
  fields.Required("cornDrop", _cornDrop);
}

void CircusFeedingPopcornPackage::Fill(float coverClosedY, float coverOpenY, const Action& onFilled) {
  AudioPlayer::Instance().Play("vubor nyjnux predmetov");
  AudioPlayer::Instance().Play("popkorm");
  Self().Get<Collider>().SetEnabled(false);
  StartSequence()
      .Then(MoveLocalYTo(*_cover, coverOpenY, kCoverTime))
      .ThenCall([this] { _cornDrop->Play(); })
      .Then(MoveLocalTo(*_cornParts, _cornParts->LocalPosition() + kCornRise, kFillDuration))
      .CallAt(kCoverTime + kDropDuration, [this] { _cornDrop->Stop(); })
      .OnComplete([this, coverClosedY, onFilled] {
        // The closing is started but not waited for, so onFilled runs while the cover is still
        // open.
        MoveLocalYTo(*_cover, coverClosedY, kCoverTime);
        Self().Get<Collider>().SetEnabled(true);
        onFilled();
      });
}
