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
  // `hides` is where the triangles cover what is under them, and `pieces` counts the vertices of each part of them.
  void Add(const PictureRef& picture, std::span<const Vertex> vertices, Color color, const PixelBox& hides,
           std::span<const std::size_t> pieces);
  bool InSight(std::span<const Vertex> vertices) const;
  Vec2 Placed(Vec2 point) const;

  TextureCache& _textures;
  Sketch& _sketch;
  Rect _screen;
  Rect _sight;
  PixelBox _clip;
  // Kept from one quad to the next, for their memory.
  std::vector<Vertex> _shaped;
  std::vector<std::size_t> _pieces;
  std::vector<platform::Vertex> _converted;
};

// Clamped and premultiplied.
platform::Rgba ToGpuColor(Color color);
