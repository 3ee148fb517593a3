#include "app/components.h"
#include "game/forest/barbecue/forest_sorter_controller.h"
#include "game/forest/barbecue/grill_cap.h"
#include "game/forest/barbecue/order_sticker.h"
#include "game/forest/barbecue/skewer.h"
#include "game/forest/picnic/burger_maker.h"
#include "game/forest/picnic/forest_controller.h"
#include "game/forest/picnic/forest_counter.h"
#include "game/forest/picnic/forest_feeding_customer.h"
#include "game/forest/picnic/forest_feeding_item.h"
#include "game/forest/picnic/forest_wish.h"
#include "game/forest/picnic/juice_maker.h"
#include "game/forest/picnic/tray_blocker.h"

void RegisterForest(Registry& registry) {
  registry.Add<ForestSorterController>();
  registry.Add<BarbecueGrillCap>();
  registry.Add<BarbecueOrderPicture>();
  registry.Add<BarbecueOrderSticker>();
  registry.Add<BarbecueSkewer>();
  registry.Add<BurgerMaker>();
  registry.Add<ForestController>();
  registry.Add<ForestCounter>();
  registry.Add<ForestFeedingCustomer>();
  registry.Add<ForestFeedingItem>();
  registry.Add<ForestWish>();
  registry.Add<JuiceMaker>();
  registry.Add<TrayBlocker>();
}
