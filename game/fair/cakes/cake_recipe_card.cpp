/*
 * Moves the recipe card between a place in view and one outside it, and gives access to the layers
 * pictured on it.
 */
#include "game/fair/cakes/cake_recipe_card.h"

#include "engine/engine.h"
#include "game/fair/cakes/cake_layer_view.h"

void CakeRecipeCard::ListFields(Fields& fields) {
  fields.Optional("helperOnCamPos", _helperOnCamPos);
  fields.Optional("dropHelperTime", _dropHelperTime);
  fields.Optional("dropHelperEase", _dropHelperEase);
  fields.Optional("helperOutPos", _helperOutPos);
  fields.Optional("jumpHelperTime", _jumpHelperTime);
  fields.Optional("jumpHelperEase", _jumpHelperEase);
}

void CakeRecipeCard::OnStart() {
  // The card is put outside first, so that the drop begins there wherever the scene has placed it.
  Self().SetLocalPosition(_helperOutPos);
  ShowHelper(true);
}

void CakeRecipeCard::ShowHelper(bool show) {
  if (show) {
    MoveLocalTo(*this, _helperOnCamPos, _dropHelperTime).Ease(_dropHelperEase);
  } else {
    MoveLocalTo(*this, _helperOutPos, _jumpHelperTime).Ease(_jumpHelperEase);
  }
}

// Layer 0 is the bottom one, and `layer` must be the index of an existing child.
CakeLayerView& CakeRecipeCard::Image(int layer) const {
  return Self().Child("Images").Child(layer).Get<CakeLayerView>();
}
