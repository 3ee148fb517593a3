#include "game/fair/cakes/cake_recipe_card.h"

#include "game/fair/cakes/cake_layer_view.h"

void CakeRecipeCard::ListFields(Fields& fields) {
  fields.Optional("drop", _drop);
  fields.Optional("jump", _jump);
}

void CakeRecipeCard::OnStart() {
  Self().SetLocalPosition(_jump.to);
  _drop.Play(*this);
}

CakeLayerView& CakeRecipeCard::Image(int layer) const {
  return Self().Child("Images").Child(layer).Get<CakeLayerView>();
}
