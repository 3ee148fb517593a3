#include "app/components.h"
#include "game/circus/circus_baloon_fan_element.h"

void RegisterCircus(Registry& registry) { registry.Add<CircusBaloonFanElement>(); }
