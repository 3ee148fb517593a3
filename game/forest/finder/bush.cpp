/*
 * Dresses a bush with berries in randomly chosen places and lets one go at each touch. ResetBush
 * fills _activeBarries, TouchBush takes from its end, and ResetBarries empties the list and every
 * place. The berries return to a remembered home when they are dressed, so each needs its
 * InitItemObject before the first reset.
 */
#include "game/forest/finder/bush.h"

#include "engine/draw/particles.h"
#include "engine/engine.h"
#include "game/core/helpers/extensions.h"
#include "game/core/sound/audio_player.h"
#include "game/forest/finder/forest_catalogue.h"
#include "game/forest/finder/forest_find_item.h"
#include "game/forest/finder/new_forest_find_controller.h"

namespace {

constexpr float kShakeStrength = 0.15f;
constexpr float kLandingSpread = 0.15f;
// From a berry's middle to its underside.
constexpr Vec2 kUnderside{0, -0.4f};

}  // namespace

void Bush::ListFields(Fields& fields) {
  fields.Required("barries", _barries);
  fields.Required("leavesFall", _leavesFall);
  fields.Required("littleBarries", _littleBarries);
  fields.Optional("itemMovingspeed", _itemMovingspeed);
  fields.Check(!_barries.empty(), "a bush needs a berry");
}

void Bush::ResetBush(ItemsToFind type) {
  const ForestCatalogue& catalogue = ForestCatalogue::Above(Self());
  Self().Get<Sprite>().Show(catalogue.GetBushSprite(type));

  Random::Shuffle(_barries);
  // The whole list has just been shuffled, so its first few berries are a random choice of places.
  _activeBarries.assign(_barries.begin(), _barries.begin() + Random::Int(1, static_cast<int>(_barries.size())));
  // Hanging berries have their colliders off. Drop turns a berry's collider on as it falls.
  for (const Handle<ForestFindItem>& berry : _activeBarries) berry->InitTypeItem(type, false);

  for (const Handle<Sprite>& little : _littleBarries->AllInTree<Sprite>()) {
    little->Show(catalogue.GetItemSprite(type));
    little->Self().SetLocalTurn(ForestFindItem::RandomTilt());
  }
}

void Bush::ResetBarries() {
  _activeBarries.clear();
  for (const Handle<ForestFindItem>& berry : _barries) berry->ResetTypeItem();
}

void Bush::TouchBush() {
  AudioPlayer::Instance().Play("shaking_bush", 0, 0.5f);
  PlayLeavesFall();
  // A shake that began in the middle of another would leave the bush out of its place.
  _shake.Complete();
  _shake = ShakePosition(Self(), Vec2(kShakeStrength), 1, {.vibrato = 8});
  // A bush with nothing left still shakes and sheds leaves, but drops nothing.
  if (const Handle<ForestFindItem> berry = Extensions::GetLastAndRemove(_activeBarries)) Drop(*berry);
}

void Bush::PlayLeavesFall() { _leavesFall->Play(); }

void Bush::Drop(Object& berry) {
  // Without a parent, the berry no longer moves with the shaking bush.
  berry.SetParent({});
  const Vec2 ground = Self().Position() + Vec2(0, Random::Float(-kLandingSpread, kLandingSpread));
  const float seconds = MathExtensions::GetTimeBySpeed(berry.Position() + kUnderside, ground, _itemMovingspeed);

  // Only the height is tweened, so the berry comes down at its own x, not at the bush's.
  Self().FindAbove<NewForestFindController>()->SetColliderPosition({berry.Position().x, ground.y});
  berry.Get<CircleCollider>().SetEnabled(true);
  MoveYTo(berry, ground.y, seconds).Ease(Ease::OutBounce);
  TurnTo(berry, static_cast<float>(Random::Int(0, 360)), seconds);
}
