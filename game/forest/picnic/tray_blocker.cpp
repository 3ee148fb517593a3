/*
 * Starts with the tray blocked and then follows events: a customer's visible order frees it, and a
 * failed or consumed order blocks it again. Only customers found at creation are listened to.
 */
#include "game/forest/picnic/tray_blocker.h"

#include "engine/engine.h"
#include "game/forest/picnic/forest_counter.h"
#include "game/forest/picnic/forest_feeding_customer.h"

void TrayBlocker::OnCreate() {
  Block(true);
  Self().FindAbove<ForestCounter>()->OnOrderConsumed.Add(*this, &TrayBlocker::DeactivateTray);
  for (const auto& customer : World::All<ForestFeedingCustomer>()) {
    customer->OnOrderVisible.Add(*this, &TrayBlocker::ActivateTray);
    customer->OnOrderFailed.Add(*this, &TrayBlocker::DeactivateTray);
  }
}

void TrayBlocker::Block(bool blocked) { Self().Get<Collider>().SetEnabled(blocked); }
