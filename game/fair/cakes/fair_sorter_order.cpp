/*
 * Draws random cake orders and gives the colour for each cream. Layers are drawn independently and
 * may repeat, while prints come from a deck that outlives the single draw.
 */
#include "game/fair/cakes/fair_sorter_order.h"

#include "engine/runtime.h"
#include "game/core/helpers/extensions.h"
#include "game/core/helpers/random_list.h"

using Extensions::GetRandomEnum;

namespace {

constexpr int kCreamLayers = 3;

// The list deals names, since it would never begin with an enumeration's first member.
struct PrintDeck {
  PrintDeck() {
    std::vector<std::string> all;
    for (const FairSorterPrint print : EnumValues<FairSorterPrint>()) all.push_back(EnumName(print));
    names = Extensions::RandomList<std::string>(all);
  }

  // The deck holds only names made by EnumName, so the lookup finds a member and value() doesn't
  // throw.
  FairSorterPrint Deal() { return EnumNamed<FairSorterPrint>(names.Get()).value(); }

  Extensions::RandomList<std::string> names;
};

}  // namespace

FairSorterOrder FairSorterOrder::Draw() {
  FairSorterOrder order;
  for (int layer = 0; layer < kCreamLayers; ++layer) {
    order.creamLayers.push_back(
        {GetRandomEnum<FairSorterCorn>(), GetRandomEnum<FairSorterIngredient>(), GetRandomEnum<FairSorterCream>()});
  }
  // The deck is kept in the Runtime's state; a local one would start afresh with each order, and
  // prints could repeat at once. The fruit merely fills its field.
  order.printLayer = {GetRandomEnum<FairSorterCorn>(), GetRandomEnum<FairSorterIngredient>(),
                      Runtime::State<PrintDeck>().Deal()};
  return order;
}

Color GetNeededCreamColor(FairSorterCream cream) {
  switch (cream) {
    case FairSorterCream::CREAM_GREEN:
      return Extensions::HexToColor("A8C385FF");
    case FairSorterCream::CREAM_PURPLE:
      return Extensions::HexToColor("BB99DDFF");
    case FairSorterCream::CREAM_WHITE:
      return Extensions::HexToColor("F8E8BEFF");
    case FairSorterCream::CREAM_BLACK:
      return Extensions::HexToColor("492817FF");
  }
  // Reached only by a value outside the enumeration. Without a default case, compilers can warn
  // when a new cream is left out above.
  return kWhite;
}
