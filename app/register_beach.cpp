/*
 * Adds the beach's components to the registry, in the order of the includes above. Add is given
 * the type alone, so a new beach component needs its header and one line here before content can
 * name it.
 */
#include "app/components.h"
#include "game/beach/dolphins_controller.h"
#include "game/beach/feeding/beach_controller.h"
#include "game/beach/feeding/beach_icebox.h"
#include "game/beach/feeding/order_cloud.h"
#include "game/beach/finder/beach_find_controller.h"
#include "game/beach/ice_cream/beach_sorter_controller.h"
#include "game/beach/ice_cream/ice_cream_seller.h"
#include "game/beach/ice_cream/ice_cream_stand.h"
#include "game/beach/ice_cream/sorter_customer.h"

void RegisterBeach(Registry& registry) {
  registry.Add<DolphinsController>();
  registry.Add<BeachController>();
  registry.Add<BeachIcebox>();
  registry.Add<OrderCloud>();
  registry.Add<BeachFindController>();
  registry.Add<BeachSorterController>();
  registry.Add<IceCreamSeller>();
  registry.Add<IceCreamStand>();
  registry.Add<SorterCustomer>();
}
