#pragma once

#include <array>
#include <optional>
#include <span>

#include "engine/base/color.h"
#include "engine/draw/picture.h"

// What a Drawable draws with. Positions are screen pixels from the bottom left; so are a picture's `uv`, from 0 to 1.
class Painter {
 public:
  struct Vertex {
    Vec2 position;
    Vec2 uv;
  };

  virtual ~Painter() = default;

  // Three vertices a triangle, of either winding. Without a picture they are filled with the colour.
  virtual void Triangles(const PictureRef& picture, std::span<const Vertex> vertices, Color color) = 0;

  // Until it is called again, nothing is drawn outside `area`.
  virtual void Clip(std::optional<Rect> area) = 0;

  // Fills `area`, placed by `toScreen`, with the part `uv` of the picture.
  virtual void Quad(const PictureRef& picture, const Matrix& toScreen, const Rect& area, Color color,
                    const Rect& uv = {{0, 0}, {1, 1}});

 protected:
  // The two triangles of such a quad.
  static std::array<Vertex, 6> QuadTriangles(const Matrix& toScreen, const Rect& area, const Rect& uv);
};
