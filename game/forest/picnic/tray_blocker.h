#pragma once

#include "engine/scene/component.h"

// Covers the tray on its ForestCounter with a collider while no customer shows an order.
class TrayBlocker : public Component {
 private:
  void OnCreate() override;

  void ActivateTray() { Block(false); }
  void DeactivateTray() { Block(true); }
  void Block(bool blocked);
};
