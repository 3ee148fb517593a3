#pragma once

#include "framework/core/scenes/scenes.h"
#include "game/core/level/a_base_level.h"

namespace Fendrel::Controllers {

// What the pizza counter and the kitchen share: the game in CafeSetting survives only the way from one to the other.
class PizzaScene : public Common::ABaseLevel {
 protected:
  // Does nothing once the scene is on its way out, such as after Back.
  void HandOverTo(Mirel::Scenes other);

 private:
  void OnDestroy() final;

  bool _handedOver = false;
};

}  // namespace Fendrel::Controllers
