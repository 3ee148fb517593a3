#pragma once

#include "engine/content/fields.h"
#include "engine/tween/ease.h"

// One way of something that moves on and off the kitchen's screen. Fields: `to`, a local position; `seconds`; `ease`.
struct KitchenSlide {
  // It takes over from a slide that is still under way, whose completion then never comes.
  Tween Play(Component& mover) const {
    Tweens::KillOn(mover.Self());
    return mover.MoveLocalTo(mover, to, seconds).Ease(ease);
  }

  void ListFields(Fields& fields) {
    fields.Optional("to", to);
    fields.Optional("seconds", seconds);
    fields.Optional("ease", ease);
  }

  Vec2 to{};
  float seconds = 1;
  Ease ease = Ease::OutQuad;
};
