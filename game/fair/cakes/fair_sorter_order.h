#pragma once

#include <string>
#include <vector>

#include "engine/base/color.h"
#include "engine/base/enum.h"
#include "engine/base/text.h"
#include "game/core/customers/kitchen_trip.h"
#include "game/core/helpers/enum_word.h"

// A "corn" is a sponge.
BOOST_DEFINE_ENUM_CLASS(FairSorterCorn, CORN_BLACK, CORN_WHITE)
BOOST_DEFINE_ENUM_CLASS(FairSorterIngredient, INGREDIENT_RASPBERRY, INGREDIENT_BLUEBERRY, INGREDIENT_CHERRY,
                        INGREDIENT_STRAWBERRY, INGREDIENT_KIWI, INGREDIENT_PINEAPPLE)
BOOST_DEFINE_ENUM_CLASS(FairSorterCream, CREAM_GREEN, CREAM_PURPLE, CREAM_WHITE, CREAM_BLACK)
BOOST_DEFINE_ENUM_CLASS(FairSorterPrint, Print_1, Print_2, Print_3, Print_4, Print_5)

// A sponge, and what is spread on it: a cream, or on top of the cake a print. The top layer's fruit is never put on.
template <class T>
struct CakeLayer {
  FairSorterCorn corn{};
  FairSorterIngredient ingridient{};
  T creamChosen{};
};

struct FairSorterOrder {
  // Three random layers and a print; the prints take turns through a whole run.
  static FairSorterOrder Draw();

  bool IsPrintLayer(int layer) const { return layer >= std::ssize(creamLayers); }
  FairSorterCorn CornOf(int layer) const { return IsPrintLayer(layer) ? printLayer.corn : creamLayers[layer].corn; }

  // From the bottom up.
  std::vector<CakeLayer<FairSorterCream>> creamLayers;
  CakeLayer<FairSorterPrint> printLayer;
};

using CakeTrip =
    KitchenTrip<FairSorterOrder, BufferKey::KEY_FAIR_SORTER_CUSTOMER, BufferKey::KEY_FAIR_SORTER_CUSTOMER_ORDER>;

Color GetNeededCreamColor(FairSorterCream cream);

// Prints have no prefix to drop: "print_3".
inline std::string EnumWord(FairSorterPrint print) { return Text::Lower(EnumName(print)); }
