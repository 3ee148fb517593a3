/*
 * Plays a pour on the thermos while a glass waits to fly. Send starts two chains side by side:
 * StartPouring leads to StopPouring after kPourSeconds, and the glass waits just as long before
 * its own sequence. Both chains use the same two constants, which keeps them in step.
 */
#include "game/forest/picnic/juice_maker.h"

#include "engine/engine.h"
#include "game/core/sound/audio_player.h"

namespace {

constexpr float kPourSeconds = 0.7f;
constexpr float kFillSeconds = 0.3f;
constexpr float kStreamLength = 1.1f;
constexpr float kStreamFall = 1.2f;
constexpr float kButtonTravel = 0.085f;
constexpr float kJuiceRise = 0.07f;

}  // namespace

void JuiceMaker::ListFields(Fields& fields) {
  ForestFoodMaker::ListFields(fields);
  fields.Required("waypoint", _waypoint);
}

void JuiceMaker::OnCreate() {
  _stream = Self().Child("fall_of_juice");
  _button = Self().Child("thermos_button");
  _juice = Self().Child("glass/juice_in_glass");
  _streamY = _stream->LocalPosition().y;
  _buttonY = _button->LocalPosition().y;
}

void JuiceMaker::Send(ForestFeedingItem& glass, const Object& place, float flightTime, Action land) {
  StartPouring();
  glass.SetFoodSortingOrder(place.SiblingIndex());
  const std::vector<Vec2> way{_waypoint, place.Position()};
  // The 0.7 s here and the 0.3 s wait inside bring the glass into view about 1 s after the call,
  // as the juice finishes rising.
  glass.After(kPourSeconds, Clock::Real, [&glass, way, flightTime, land = std::move(land)] {
    glass.StartSequence()
        .ThenWait(kFillSeconds)
        .ThenCall([&glass] { glass.Self().SetOn(true); })
        .Then(glass.MoveAlong(glass, way, flightTime, PathShape::Curved).Ease(Ease::Linear))
        .OnComplete(land);
  });
}

void JuiceMaker::StartPouring() {
  AudioPlayer::Instance().Play("Voda v stakan", 0, 0.5f);
  // The last pour may still be trickling out.
  KillTweens();
  // StopPouring leaves the stream 1.2 lower, so each pour has to put it back at its first height.
  _stream->SetLocalY(_streamY);
  ScaleYTo(*_stream, kStreamLength, 0.5f);
  MoveLocalYTo(*_button, _buttonY - kButtonTravel, 0.5f);
  After(kPourSeconds, Clock::Real, [this] { StopPouring(); });
}

void JuiceMaker::StopPouring() {
  MoveLocalYTo(*_stream, _streamY - kStreamFall, 0.4f);
  ScaleYTo(*_stream, 0, 0.4f);
  MoveLocalYTo(*_button, _buttonY, 0.5f);
  // The rise is only for show: once it ends, the juice drops back to this level for the next pour.
  const float level = _juice->LocalPosition().y;
  MoveLocalYTo(*_juice, level + kJuiceRise, kFillSeconds).OnComplete([this, level] {
    _juice->SetLocalY(level);
    Self().Get<Collider>().SetEnabled(true);
  });
}
