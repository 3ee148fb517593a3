#include "app/components.h"

void RegisterCircus([[maybe_unused]] Registry& registry) {}
