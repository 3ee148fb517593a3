/*
 * Dresses one place as a berry or a mushroom, and empties it again. InitItemObject records its
 * home, and both InitTypeItem and ResetTypeItem go back there first, so a thing that fell or was
 * moved can be used again. The object's name carries the state that IsEmpty reads.
 */
#include "game/forest/finder/forest_find_item.h"

#include <algorithm>

#include "engine/engine.h"
#include "game/core/sound/audio_player.h"
#include "game/forest/finder/forest_catalogue.h"

namespace {

constexpr char kEmpty[] = "empty";
constexpr int kMostTilt = 30;
// In world units: a berry or a small mushroom is smaller than a child's fingertip, so each is widened to this
// much across, and no more, so that neighbours keep apart.
constexpr float kLeastAcross = 1.56f;

bool IsBerry(ItemsToFind type) {
  // Relies on the berries standing side by side in the enumeration, from blueberries to
  // blackberry.
  return type >= ItemsToFind::FOREST_BLUEBERRIES && type <= ItemsToFind::FOREST_BLACKBERRY;
}

}  // namespace

float ForestFindItem::RandomTilt() { return static_cast<float>(Random::Int(-kMostTilt, kMostTilt)); }

void ForestFindItem::InitItemObject() {
  _catalogue = ForestCatalogue::Above(Self());
  _startParent = Self().Parent();
  _startLocalPosition = Self().LocalPosition();
  _startSortingOrder = Self().Get<Sprite>().Order();
}

void ForestFindItem::InitTypeItem(ItemsToFind type, bool isColliderEnabled) {
  _typeOfItem = type;
  GoHome();
  Self().SetName(EnumName(type));
  // Dividing by the parent's scale makes the catalogue's scale hold in the world: 0.5 under a
  // parent of scale 2 becomes 0.25 here.
  Self().SetScale(_catalogue->GetItemScale(type) / _startParent->WorldScale());
  Self().SetLocalTurn(RandomTilt());
  Self().Get<Sprite>().Show(_catalogue->GetItemSprite(type));

  auto& collider = Self().Get<CircleCollider>();
  const float radius = _catalogue->GetItemColliderRadius(type);
  collider.SetRadius(radius);
  // Makes up what the radius lacks to half of kLeastAcross, 0.78. A radius of 1 at scale 0.5 gets
  // 0.28 more, and one that is already wide enough gets nothing.
  collider.SetReach(std::max(0.f, kLeastAcross / 2 - radius * _catalogue->GetItemScale(type)));
  collider.SetEnabled(isColliderEnabled);
}

// _typeOfItem keeps its old value, so ask IsEmpty whether anything is here.
void ForestFindItem::ResetTypeItem() {
  GoHome();
  Self().SetName(kEmpty);
  Self().Get<Sprite>().Show(nullptr);
  Self().Get<Sprite>().SetOrder(_startSortingOrder);
  Self().Get<CircleCollider>().SetEnabled(false);
}

bool ForestFindItem::IsEmpty() const { return Text::Contains(Self().Name(), kEmpty); }

void ForestFindItem::OnOverlap(Collider& other) {
  if (IsBerry(_typeOfItem) && Text::Contains(other.Self().Name(), "fallinTrigger")) {
    AudioPlayer::Instance().Play("berry_falling", 0, 0.5f);
  }
}

void ForestFindItem::GoHome() {
  Self().SetParent(_startParent);
  Self().SetLocalPosition(_startLocalPosition);
}
