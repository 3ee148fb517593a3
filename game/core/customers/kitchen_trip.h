#pragma once

#include <optional>
#include <string>

#include "framework/core/scenes/scene_loader.h"
#include "game/core/scene/buffer_controller.h"

// What a game of two scenes carries from its counter to its kitchen and back. Read it in OnCreate.
template <class Order, BufferKey kCustomerKey, BufferKey kOrderKey>
struct KitchenTrip {
  static KitchenTrip Read() {
    return {BufferController::GetTemporaryDataByKey<std::string>(kCustomerKey).value_or(""),
            BufferController::GetTemporaryDataByKey<Order>(kOrderKey),
            BufferController::GetTemporaryDataByKey<int>(BufferKey::KEY_CUSTOMERS_SERVED).value_or(0)};
  }

  // Somebody is waiting for a dish; without that, a visit to the counter is the first of a game.
  bool IsUnderWay() const { return !customerName.empty() && order; }

  // Switches to the other scene with all this, unless the child has pressed Back and is leaving the game.
  void CarryTo(Mirel::Scenes scene) const {
    if (Mirel::SceneLoader::IsLoadingLevel()) return;
    BufferController::AddTemporaryData(kCustomerKey, customerName);
    if (order) BufferController::AddTemporaryData(kOrderKey, *order);
    BufferController::AddTemporaryData(BufferKey::KEY_CUSTOMERS_SERVED, customersServed);
    Mirel::SceneLoader::SwitchToScene(scene);
  }

  std::string customerName;
  std::optional<Order> order;
  int customersServed = 0;
};
