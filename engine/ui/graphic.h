#pragma once

#include "engine/draw/visual.h"

class Painter;

// An interface unit is as large as an SVG unit of a picture.
inline constexpr float kUiUnitsPerWorldUnit = 100;

// Something that a Canvas draws into its object's rectangle. It takes no touches: a Pressable does.
class Graphic : public Visual {
 public:
  struct Placement {
    Rect area;
    Matrix toScreen;
    // That of the canvas and of the groups above it.
    Color tint;
    // Screen pixels to a unit of the canvas.
    float canvasScale = 1;
  };

  virtual void Draw(Painter& painter, const Placement& placement) = 0;
};
