#pragma once

#include "engine/draw/sprite.h"
#include "engine/touch/collider.h"

// A sprite with an on and an off look.
struct SwitchableSprite {
  void Toggle(bool active) const { spriteRenderer->Show(active ? spriteOn : spriteOff); }

  Handle<Sprite> spriteRenderer;
  PictureRef spriteOn;
  PictureRef spriteOff;
};

// One song's button on the jukebox.
struct ToggableButton {
  void Toggle(bool pressed) {
    isActive = pressed;
    buttonBackground.Toggle(pressed);
    buttonImage.Toggle(pressed);
  }

  SwitchableSprite buttonBackground;
  SwitchableSprite buttonImage;
  Handle<Collider> collider2d;
  bool isActive = false;
};
