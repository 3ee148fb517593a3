#include "game/forest/picnic/forest_feeding_item.h"

#include "engine/engine.h"

namespace {

constexpr int kOrdersAboveRest = 4;

}  // namespace

ForestFeedingItem& ForestFeedingItem::TakeFrom(Object& pool) {
  Object& item = pool.Child(0);
  // To the back of the row: it stays the pool's child until it lands, and must not be taken twice.
  item.SetParentKeepingLocal(pool);
  return item.Get<ForestFeedingItem>();
}

void ForestFeedingItem::OnCreate() {
  _pool = Self().Parent();
  _restingOrder = Self().Get<Sprite>().Order();
}

bool ForestFeedingItem::Is(std::string_view name) const { return Text::Contains(Self().Name(), name); }

void ForestFeedingItem::SetFoodSortingOrder(int placeIndex) {
  Self().Get<Sprite>().SetOrder(_restingOrder + kOrdersAboveRest + placeIndex);
}

void ForestFeedingItem::SetOrderObjectToPool() {
  KillTweens();
  Self().SetOn(false);
  Self().SetParentKeepingLocal(_pool);
  Self().SetLocalPosition({});
  Self().SetLocalTurn(0);
  Self().SetScale(1);
  Self().Get<Sprite>().SetOrder(_restingOrder);
}

void ForestFeedingItem::ShrinkIntoPool() {
  KillTweens();
  ScaleTo(*this, 0.f, 0.3f).OnComplete([this] { SetOrderObjectToPool(); });
}
