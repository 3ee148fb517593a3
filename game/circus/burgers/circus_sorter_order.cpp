/*
 * Makes up a random dish for a customer, finds which ingredient a name speaks of, and places the
 * layers of the dish above its bottom bun.
 */
#include "game/circus/burgers/circus_sorter_order.h"

#include "framework/core/base/logger.h"
#include "game/core/helpers/extensions.h"
#include "game/core/helpers/random_list.h"

namespace {

constexpr int kDefaultIngridientsCount = 3;
constexpr float kLayerHeight = 0.32f;

}  // namespace

CircusSorterOrder CircusSorterOrder::GetRandomOrder() {
  CircusSorterOrder order;
  order.foodType = Extensions::GetRandomEnum<CircusSorterFoodType>();
  order.bunsColor = Extensions::GetRandomEnum<CircusSorterBunsColor>();
  order.sauce = Extensions::GetRandomEnum<CircusSorterSauce>();
  // One list serves all three draws; a new list for each draw could give the same ingredient
  // twice.
  Extensions::RandomList<CircusSorterIngridient> larder(EnumValues<CircusSorterIngridient>());
  for (int i = 0; i < kDefaultIngridientsCount; ++i) order.ingridients.push_back(larder.Get());

  Logger::Message(EnumName(order.foodType));
  Logger::Message(EnumName(order.sauce));
  for (const CircusSorterIngridient each : order.ingridients) Logger::Message(EnumName(each));
  return order;
}

std::optional<CircusSorterIngridient> CircusSorterOrder::AsIngridient(std::string_view name) {
  // The order of the enum settles a name that holds two words: with sausage and onion in it,
  // sausage wins.
  for (const CircusSorterIngridient each : EnumValues<CircusSorterIngridient>()) {
    if (StandsFor(name, each)) return each;
  }
  return std::nullopt;
}

// Index 0 lies at height 0, and index 2 at 0.32 * 2 = 0.64.
Vec2 CircusSorterOrder::LayerPlace(int index) { return {0, kLayerHeight * static_cast<float>(index)}; }
