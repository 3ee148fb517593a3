#pragma once

#include "engine/draw/sprite.h"
#include "engine/touch/collider.h"

// A sprite with an on and an off look.
struct SwitchableSprite {
  const PictureRef& GetSpriteByState(bool active) const { return active ? spriteOn : spriteOff; }
  void Toggle(bool active) const { spriteRenderer->Show(GetSpriteByState(active)); }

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
