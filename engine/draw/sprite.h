#pragma once

#include "engine/draw/drawable.h"
#include "engine/draw/picture.h"

// Shows a picture at its object's pose; disable it to hide only the picture.
// Fields: `picture`, `flipX`, `flipY`, and those of Drawable.
class Sprite : public Drawable {
 public:
  // May be null.
  const PictureRef& Shown() const { return _picture; }
  void Show(PictureRef picture) { _picture = std::move(picture); }

  bool IsFlippedX() const { return _flipX; }
  bool IsFlippedY() const { return _flipY; }

  // What the picture covers, in the object's own units and in the world.
  Rect LocalBounds() const;
  Rect Bounds() const;

  void Draw(Painter& painter, const Matrix& worldToScreen) override;
  void ListFields(Fields& fields) override;

 private:
  Matrix Flip() const;

  PictureRef _picture;
  bool _flipX = false;
  bool _flipY = false;
};
