/*
 * Takes the single ice cream from the stand to a customer's hand and back. Its parent is the state
 * that counts: HasIceCream is true while it hangs under the stand, GiveTo moves it under the hand,
 * and ReturnIceCreamToPool brings it home. The last two have to alternate, since one raises the
 * drawing order by five and the other lowers it by five.
 */
#include "game/beach/ice_cream/ice_cream_stand.h"

#include <cmath>

#include "engine/engine.h"
#include "game/core/helpers/extensions.h"
#include "game/core/sound/audio_player.h"

namespace {

constexpr float kSlidingSpeed = 4;

constexpr float kFlyingSpeed = 4;
constexpr Vec2 kTakeOff{-0.6f, 1.6f};
constexpr float kTurnInHand = -80;
// Near the end of its flight it comes in front of the customer.
constexpr float kShareBehind = 2.f / 3;
constexpr int kRaisedInHand = 5;

}  // namespace

void IceCreamStand::OnCreate() {
  _iceCream = Self().Child("IceCream");
  _home = Self().Child(1);
  _startX = Self().Position().x;
}

bool IceCreamStand::HasIceCream() const { return _iceCream->IsWithin(*this); }

float IceCreamStand::SlideTo(float x) {
  const float seconds = std::abs(x - Self().Position().x) / kSlidingSpeed;
  _slide.Kill();
  _slide = MoveXTo(*this, x, seconds);
  return seconds;
}

void IceCreamStand::DisplayComponentOnStand(std::string_view part, float seconds) {
  Object& layer = *Extensions::FindByNamePartInChildren(*_iceCream, part);
  // Read before the scale is set to 0. A layer must be full-grown when it is shown again, or its
  // passing size would be taken for the full one.
  const float fullScale = layer.Scale().x;
  layer.SetOn(true);
  layer.SetScale(0);
  layer.Get<Sprite>().SetAlpha(0);
  ScaleTo(layer, fullScale, seconds);
  FadeTo(layer.Get<Sprite>(), 1, seconds);
}

void IceCreamStand::GiveTo(Object& hand) {
  const float seconds = MathExtensions::GetTimeBySpeed(hand.Position(), _iceCream->Position(), kFlyingSpeed);
  _iceCream->SetParent(hand);
  // Both points are in the hand's space: first kTakeOff away from the start, then the hand's
  // origin.
  MoveLocalAlong(*_iceCream, {_iceCream->LocalPosition() + kTakeOff, Vec2(0)}, seconds).Ease(Ease::OutSine);
  TurnLocalTo(*_iceCream, kTurnInHand, seconds);
  After(seconds * kShareBehind, Clock::Game, [this] {
    AudioPlayer::Instance().Play("Zvyk zaleta");
    Extensions::ChangeOrder(*_iceCream, kRaisedInHand);
    SlideTo(_startX);
  });
}

void IceCreamStand::ReturnIceCreamToPool() {
  _iceCream->SetParent(Self());
  _iceCream->SetSiblingIndex(0);
  _iceCream->SetPosition(_home->Position());
  _iceCream->SetTurn(_home->Turn());
  _iceCream->SetScale(_home->Scale());
  Extensions::ChangeOrder(*_iceCream, -kRaisedInHand);
  // DisplayComponentOnStand only switches layers on, so without this the next order would start
  // with the last one's layers showing.
  for (const Handle<Sprite>& layer : _iceCream->AllInTree<Sprite>()) layer->Self().SetOn(false);
}
