#include "app/components.h"
#include "game/forest/barbecue/forest_sorter_controller.h"
#include "game/forest/barbecue/grill_cap.h"
#include "game/forest/barbecue/order_sticker.h"
#include "game/forest/barbecue/skewer.h"

void RegisterForest(Registry& registry) {
  registry.Add<ForestSorterController>();
  registry.Add<BarbecueGrillCap>();
  registry.Add<BarbecueOrderPicture>();
  registry.Add<BarbecueOrderSticker>();
  registry.Add<BarbecueSkewer>();
}
