#pragma once

#include "game/fair/cakes/kitchen_slide.h"

class Sprite;

// The prints to choose from, which are its children. They drop in over a dimmed kitchen.
// Fields: `printsBg`, the veil, whose collider catches the touches beside them; `activeBgColor`, `inactiveBgColor`,
// `dropFadeTime`, `jumpFadeTime`; `drop`, `jump`.
class CakePrintMenu : public Component {
 public:
  // `onArrival` is dropped if the menu is hidden first.
  void Show(Action onArrival);
  void Hide();

  void ListFields(Fields& fields) override;

 private:
  void OnCreate() override;

  Handle<Sprite> _printsBg;
  Color _activeBgColor = kBlack.WithAlpha(0.4f);
  Color _inactiveBgColor = kTransparent;
  float _dropFadeTime = 0.7f;
  float _jumpFadeTime = 1;
  KitchenSlide _drop{{0, -0.57f}, 1, Ease::OutElastic};
  KitchenSlide _jump{{0, 15}, 0.7f, Ease::InQuad};
};
