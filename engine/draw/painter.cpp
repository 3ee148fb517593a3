/*
 * Turns a placed rectangle into two triangles, for painters that do not override the quad.
 */
#include "engine/draw/painter.h"

void Painter::Quad(const PictureRef& picture, const Matrix& toScreen, const Rect& area, Color color, const Rect& uv) {
  Triangles(picture, QuadTriangles(toScreen, area, uv), color);
}

std::array<Painter::Vertex, 6> Painter::QuadTriangles(const Matrix& toScreen, const Rect& area, const Rect& uv) {
  const Vertex bottomLeft{toScreen * area.min, uv.min};
  const Vertex bottomRight{toScreen * Vec2(area.max.x, area.min.y), {uv.max.x, uv.min.y}};
  const Vertex topRight{toScreen * area.max, uv.max};
  const Vertex topLeft{toScreen * Vec2(area.min.x, area.max.y), {uv.min.x, uv.max.y}};
  // The triangles share the diagonal from bottom left to top right, so the four corners become six
  // vertices.
  return {bottomLeft, bottomRight, topRight, bottomLeft, topRight, topLeft};
}
