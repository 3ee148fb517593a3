#include "app/components.h"

void RegisterServices([[maybe_unused]] Registry& registry) {}
