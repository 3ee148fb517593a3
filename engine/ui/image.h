#pragma once

#include "engine/base/enum.h"
#include "engine/draw/picture.h"
#include "engine/ui/graphic.h"

// Which way an image grows as its amount rises. The radial ones start at the top.
BOOST_DEFINE_ENUM_CLASS(Fill, Rightwards, Leftwards, Upwards, Downwards, Clockwise, Anticlockwise)

// Fills its object's rectangle with a picture, or without one with its colour. A picture's border does not stretch.
// Fields: `picture`, `keepAspect`, `borderScale` (1), `fill` (Rightwards), `amount` (1), and those of Visual.
class Image : public Graphic {
 public:
  // May be null.
  const PictureRef& Shown() const { return _picture; }
  void Show(PictureRef picture) { _picture = std::move(picture); }

  void SetFill(Fill fill) { _fill = fill; }
  // The share of it that shows, kept within 0 and 1.
  float Amount() const { return _amount; }
  void SetAmount(float amount);

  void Draw(Painter& painter, const Placement& placement) override;
  void ListFields(Fields& fields) override;

 private:
  PictureRef _picture;
  bool _keepAspect = false;
  float _borderScale = 1;
  Fill _fill = Fill::Rightwards;
  float _amount = 1;
};
