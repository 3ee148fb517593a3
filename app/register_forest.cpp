/*
 * Registers the forest's components: the barbecue and the picnic together, then the finder. Each
 * call passes a type alone, and all of them fill the registry that StartGame later hands to the
 * Runtime.
 */
#include "app/components.h"
#include "game/forest/barbecue/forest_sorter_controller.h"
#include "game/forest/barbecue/grill_cap.h"
#include "game/forest/barbecue/order_sticker.h"
#include "game/forest/barbecue/skewer.h"
#include "game/forest/finder/bush.h"
#include "game/forest/finder/forest_catalogue.h"
#include "game/forest/finder/forest_find_controller.h"
#include "game/forest/finder/forest_find_item.h"
#include "game/forest/finder/forest_layout_tools.h"
#include "game/forest/finder/forest_part.h"
#include "game/forest/finder/main_forest_finder.h"
#include "game/forest/finder/new_forest_find_controller.h"
#include "game/forest/finder/new_forest_part.h"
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
  // The barbecue's types carry a prefix that their headers lack: this one is from grill_cap.h.
  // BarbecueOrderPicture has no header of its own name at all.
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

  // The finder has two families side by side, NewForestFindController with NewForestPart, and
  // ForestFindController with ForestPart. Both are registered, so content can name either, and a
  // change to one does not reach the other by itself.
  registry.Add<NewForestFindController>();
  registry.Add<ForestCatalogue>();
  registry.Add<NewForestPart>();
  registry.Add<Bush>();
  registry.Add<ForestFindItem>();
  registry.Add<MainForestFinder>();
  registry.Add<ForestPart>();
  registry.Add<ForestLayoutTools>();
  registry.Add<ForestFindController>();
}
