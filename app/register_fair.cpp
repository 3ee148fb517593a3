#include "app/components.h"

void RegisterFair([[maybe_unused]] Registry& registry) {}
