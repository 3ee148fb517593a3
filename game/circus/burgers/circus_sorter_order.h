#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/enum.h"
#include "engine/base/math.h"
#include "game/core/customers/kitchen_trip.h"
#include "game/core/helpers/enum_word.h"

BOOST_DEFINE_ENUM_CLASS(CircusSorterFoodType, FOOD_BURGER, FOOD_HOTDOG)
BOOST_DEFINE_ENUM_CLASS(CircusSorterBunsColor, COLOR_BLACK, COLOR_WHITE)
BOOST_DEFINE_ENUM_CLASS(CircusSorterIngridient, INGRIDIENT_SAUSAGE, INGRIDIENT_CABBAGE, INGRIDIENT_TOMATOES,
                        INGRIDIENT_CHEESE, INGRIDIENT_ONION, INGRIDIENT_MUSHROOMS)
BOOST_DEFINE_ENUM_CLASS(CircusSorterSauce, SAUCE_KETCHUP, SAUCE_MAYONNAISE, SAUCE_MUSTARD)

// A burger or a hot dog as a customer wants it. The scenes name their objects by the words of these values.
struct CircusSorterOrder {
  // With three different ingredients.
  static CircusSorterOrder GetRandomOrder();

  // The first ingredient whose word is part of the name, in any letter case.
  static std::optional<CircusSorterIngridient> AsIngridient(std::string_view name);
  // Where the ingredient of that index lies, from the bottom bun.
  static Vec2 LayerPlace(int index);

  // What this dish calls one of its parts, such as "burger_white" or "hotdog_cheese".
  template <NamedEnum E>
  std::string PartName(E member) const {
    return EnumWord(foodType) + "_" + EnumWord(member);
  }

  CircusSorterFoodType foodType{};
  CircusSorterBunsColor bunsColor{};
  // From the bottom up.
  std::vector<CircusSorterIngridient> ingridients;
  CircusSorterSauce sauce{};
};

using CircusKitchenTrip =
    KitchenTrip<CircusSorterOrder, BufferKey::KEY_CIRCUS_SORTER_CUSTOMER, BufferKey::KEY_CIRCUS_SORTER_ORDER>;
