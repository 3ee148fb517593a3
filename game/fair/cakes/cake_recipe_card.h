#pragma once

#include "game/fair/cakes/kitchen_slide.h"

class CakeLayerView;

// The card on which the ordered cake grows, one step ahead of the child's. It drops in when the scene starts.
// Its child "Images" has the layers, bottom first. Fields: `drop`, `jump`.
class CakeRecipeCard : public Component {
 public:
  CakeLayerView& Image(int layer) const;
  void Hide() { _jump.Play(*this); }

  void ListFields(Fields& fields) override;

 private:
  void OnStart() override;

  KitchenSlide _drop{{0, 2.63f}, 1, Ease::OutQuad};
  KitchenSlide _jump{{0, 7.5f}, 1, Ease::InQuad};
};
