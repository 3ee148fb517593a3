#include "app/components.h"

void RegisterBeach([[maybe_unused]] Registry& registry) {}
