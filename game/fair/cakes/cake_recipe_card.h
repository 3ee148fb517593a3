#pragma once

#include "engine/scene/component.h"
#include "engine/tween/ease.h"

class CakeLayerView;

// The card on which the ordered cake grows, one step ahead of the child's. It drops in when the scene starts.
// Its child "Images" has the layers, bottom first.
// Fields: `helperOnCamPos`, `dropHelperTime`, `dropHelperEase`; `helperOutPos`, `jumpHelperTime`, `jumpHelperEase`.
class CakeRecipeCard : public Component {
 public:
  CakeLayerView& Image(int layer) const;
  void ShowHelper(bool show);

  void ListFields(Fields& fields) override;

 private:
  void OnStart() override;

  Vec2 _helperOnCamPos{0, 2.63f};
  float _dropHelperTime = 1;
  Ease _dropHelperEase = Ease::OutQuad;
  Vec2 _helperOutPos{0, 7.5f};
  float _jumpHelperTime = 1;
  Ease _jumpHelperEase = Ease::InQuad;
};
