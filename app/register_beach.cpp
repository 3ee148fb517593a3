#include "app/components.h"
#include "game/beach/dolphins_controller.h"

void RegisterBeach(Registry& registry) { registry.Add<DolphinsController>(); }
