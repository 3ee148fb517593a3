#pragma once

#include <functional>

#include "engine/time/routine.h"

class ForestFeedingCustomer;
class ForestFeedingTray;

namespace ForestMeal {

// The customer eats the tray empty, the nearest item first. `finished` is told the share that it had wished for.
Routine CheckFoodOnTray(Handle<ForestFeedingCustomer> customer, Handle<ForestFeedingTray> tray,
                        std::function<void(float reward)> finished);

}  // namespace ForestMeal
