#include "app/components.h"

void RegisterFramework([[maybe_unused]] Registry& registry) {
}
