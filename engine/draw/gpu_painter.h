#pragma once

#include <vector>

#include "engine/draw/painter.h"
#include "engine/draw/sketch.h"

class TextureCache;

// Writes one frame into a sketch. It drops what is out of sight, and leaves out the parts of pictures that show
// nothing.
class GpuPainter final : public Painter {
 public:
  GpuPainter(TextureCache& textures, Sketch& sketch, Vec2 screenSize);

  void Triangles(const PictureRef& picture, std::span<const Vertex> vertices, Color color) override;
  void Quad(const PictureRef& picture, const Matrix& toScreen, const Rect& area, Color color, const Rect& uv) override;
  void Clip(std::optional<Rect> area) override;

 private:
  bool InSight(std::span<const Vertex> vertices) const;
  Vec2 Placed(Vec2 point) const;

  TextureCache& _textures;
  Sketch& _sketch;
  Rect _screen;
  Rect _sight;
  PixelBox _clip;
  // Where the quad that is being drawn covers what is under it.
  PixelBox _hides;
  std::vector<Vertex> _shaped;
  // The vertices of each strip of the quad that is being drawn.
  std::vector<std::size_t> _pieces;
  std::vector<platform::Vertex> _converted;
};

// Clamped and premultiplied.
platform::Rgba ToGpuColor(Color color);
