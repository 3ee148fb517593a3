#pragma once

#include "engine/base/color.h"
#include "engine/scene/component.h"
#include "engine/tween/ease.h"

class Sprite;

// The prints to choose from, which are its children. They drop in over a dimmed kitchen.
// Fields: `printsBg`, the veil, whose collider catches the touches beside them; for coming in, `printsOnCamPos`,
// `dropTime`, `dropEase`, `activeBgColor`, `dropFadeTime`; for leaving, `printsOutPos`, `jumpTime`, `jumpEase`,
// `inactiveBgColor`, `jumpFadeTime`.
class CakePrintMenu : public Component {
 public:
  // `onArrival` is dropped if the menu is hidden first.
  void Show(Action onArrival);
  void Hide();

  void ListFields(Fields& fields) override;

 private:
  void OnCreate() override;

  Handle<Sprite> _printsBg;

  Vec2 _printsOnCamPos{0, -0.57f};
  float _dropTime = 1;
  Ease _dropEase = Ease::OutElastic;
  Color _activeBgColor = kBlack.WithAlpha(0.4f);
  float _dropFadeTime = 0.7f;

  Vec2 _printsOutPos{0, 15};
  float _jumpTime = 0.7f;
  Ease _jumpEase = Ease::InQuad;
  Color _inactiveBgColor = kTransparent;
  float _jumpFadeTime = 1;
};
