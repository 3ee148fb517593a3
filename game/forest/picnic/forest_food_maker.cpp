/*
 * Starts an item on its way to the tray, unless the tray is full or already counts one of that
 * kind.
 */
#include "game/forest/picnic/forest_food_maker.h"

#include "engine/engine.h"
#include "game/forest/picnic/forest_feeding_item.h"
#include "game/forest/picnic/forest_feeding_tray.h"

namespace {

// Units a second, along x.
constexpr float kFlightSpeed = 6;

}  // namespace

void ForestFoodMaker::ListFields(Fields& fields) { fields.Required("pool", _pool); }

void ForestFoodMaker::Make(ForestFeedingTray& tray) {
  if (!tray.FreePlacesIsAvaliableOnTray() || tray.IsOrderobjectOnTray(Kind())) return;
  Self().Get<Collider>().SetEnabled(false);
  ForestFeedingItem& item = ForestFeedingItem::TakeFrom(*_pool);
  // The place is reserved before the flight, so its x gives the flight time: 3 units away take 3 /
  // 6 = 0.5 seconds.
  Object& place = tray.PutFoodOnTray(item);
  const float flightTime = std::abs(place.Position().x - _pool->Position().x) / kFlightSpeed;
  Send(item, place, flightTime, [&tray, &item, &place] { tray.Land(item, place); });
}
