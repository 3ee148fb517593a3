/*
 * Draws a picture through its object's pose, mirrored by a scale of -1, and measures its bounds
 * with the same matrices.
 */
#include "engine/draw/sprite.h"

#include "engine/content/fields.h"
#include "engine/draw/painter.h"

Matrix Sprite::Flip() const { return Matrix::Of({}, 0, {_flipX ? -1 : 1, _flipY ? -1 : 1}); }

Rect Sprite::LocalBounds() const { return _picture ? Flip() * _picture->Bounds() : Rect(); }

Rect Sprite::Bounds() const { return Self().ToWorld() * LocalBounds(); }

void Sprite::Draw(Painter& painter, const Matrix& worldToScreen) {
  if (!_picture || Alpha() <= 0) return;
  // The flip applies first, in the picture's own units, so a turned object's picture is mirrored
  // along its own axes.
  painter.Quad(_picture, worldToScreen * Self().ToWorld() * Flip(), _picture->Bounds(), Tint());
}

void Sprite::ListFields(Fields& fields) {
  Drawable::ListFields(fields);
  fields.Optional("picture", _picture);
  fields.Optional("flipX", _flipX);
  fields.Optional("flipY", _flipY);
}
