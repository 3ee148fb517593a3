#pragma once

#include <string>

#include "engine/base/event.h"
#include "engine/draw/picture.h"
#include "engine/scene/component.h"

class Animator;
class Particles;
class Sprite;

namespace Fendrel::Controllers {

// The cook, who bakes a pizza and packs it. The events of his clips move it from shovel to oven to box.
// Fields: the animators `stove` and `pack`; the sprites `pizzaOnShovel`, `pizzaInStove` and `pizzaInPack`;
// the particles `steam`, on the shovel, and `steanOnStoove`.
class CookerController : public Component {
 public:
  // The pizza is out of the oven; it lies in the closed box.
  Event<> Baked;
  Event<> Packed;

  void CookPizza(const PictureRef& pizza);

  void ListFields(Fields& fields) override;

 private:
  void OnCreate() override;

  Routine OvenChain();
  void TurnRound();

  void OnCue(const std::string& name);
  void ActivatePizzaInsStove();
  void DectivatePizzaInsStove();
  void ActivatePizzInPack();
  void DeactivatePizzaInStove();

  Handle<Animator> _stove;
  Handle<Animator> _pack;
  Handle<Sprite> _pizzaOnShovel;
  Handle<Sprite> _pizzaInStove;
  Handle<Sprite> _pizzaInPack;
  Handle<Particles> _steam;
  Handle<Particles> _steanOnStoove;
};

}  // namespace Fendrel::Controllers
