#include "app/components.h"
#include "game/beach/dolphins_controller.h"
#include "game/beach/feeding/beach_controller.h"
#include "game/beach/feeding/beach_icebox.h"
#include "game/beach/feeding/order_cloud.h"

void RegisterBeach(Registry& registry) {
  registry.Add<DolphinsController>();
  registry.Add<BeachController>();
  registry.Add<BeachIcebox>();
  registry.Add<OrderCloud>();
}
