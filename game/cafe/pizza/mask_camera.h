#pragma once

#include <optional>

#include "engine/base/event.h"
#include "engine/scene/component.h"
#include "game/core/painting/reveal_mask.h"

class Sprite;

// The pizza's sauce: its object's sprite appears where the finger rubs its collider.
// Fields: `whole`, a transparent copy of the sprite that fades in at the end; `brushRadius`, in the picture's pixels.
class MaskCamera : public Component {
 public:
  // Raised once, when all of the sauce shows.
  Event<> OnStopCleaning;

  // Rubbing does nothing before this.
  void StartCleaning();

  void ListFields(Fields& fields) override;

 private:
  void OnCreate() override;
  void OnUpdate() override;

  void CutHole(Vec2 worldPoint);
  void ShowImage();

  Handle<Sprite> _whole;
  int _brushRadius = 60;

  std::optional<RevealMask> _mask;
};
