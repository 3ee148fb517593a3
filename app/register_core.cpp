#include "app/components.h"
#include "game/core/helpers/effect_handler.h"
#include "game/core/helpers/sprite_order_and_layer_controller.h"
#include "game/core/tutorial/finger.h"

void RegisterCore(Registry& registry) {
  registry.Add<EffectHandler>();
  registry.Add<SpriteOrderAndLayerController>();
  registry.Add<Mirel_Tutorials::Finger>();
}
