#include "app/components.h"

void RegisterCafe([[maybe_unused]] Registry& registry) {
}
