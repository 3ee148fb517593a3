#pragma once

#include "engine/base/enum.h"
#include "engine/draw/drawable.h"
#include "engine/scene/mount.h"

class Pressable;

// Overlay: above all layers, by its order; the world positions of its children are screen pixels.
// Camera:  fills the main camera's view, but lives in the world and sorts among sprites, which can be its children.
// World:   stays where its object is, for a label or a gauge on a sprite; 100 of its units are one world unit.
BOOST_DEFINE_ENUM_CLASS(CanvasSpace, Overlay, Camera, World)

// Which of the reference's sides the canvas keeps. Expand keeps the one that lets all of the reference show.
BOOST_DEFINE_ENUM_CLASS(CanvasFit, Expand, Width, Height)

// Draws the images and labels of its tree, parents first. Its origin is its centre, and it needs no UiRect.
// Fields: `space` (Overlay), `reference`, its size in its own units ([1920, 1080]), `fit` (Expand), and Drawable's.
class Canvas : public Drawable, public Mount {
 public:
  CanvasSpace Space() const { return _space; }
  void SetSpace(CanvasSpace space) { _space = space; }
  void SetReference(Vec2 size) { _reference = size; }

  // Screen pixels to one of its units; for a canvas that fills the screen.
  float PixelsPerUnit() const;
  // From the world positions of its tree to screen pixels.
  Matrix WorldToScreen() const;

  // The frontmost element of its tree at a screen point.
  Handle<Pressable> PressableAt(Vec2 point) const;

  Place Where() const override;
  Rect Area() const override;
  DrawRank Rank() const override;
  void Draw(Painter& painter, const Matrix& worldToScreen) override;
  void ListFields(Fields& fields) override;

 private:
  CanvasSpace _space = CanvasSpace::Overlay;
  CanvasFit _fit = CanvasFit::Expand;
  Vec2 _reference{1920, 1080};
};
