#include "app/components.h"

void RegisterForest([[maybe_unused]] Registry& registry) {}
