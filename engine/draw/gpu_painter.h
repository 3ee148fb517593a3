#pragma once

#include <vector>

#include "engine/draw/painter.h"
#include "platform/gpu.h"

class TextureCache;

// Paints one frame. It drops what is out of sight, and sends neighbours that share a picture in one call.
class GpuPainter final : public Painter {
 public:
  GpuPainter(platform::Gpu& gpu, TextureCache& textures, Vec2 screenSize);

  void Triangles(const PictureRef& picture, std::span<const Vertex> vertices, Color color) override;
  void Clip(std::optional<Rect> area) override;

  // Sends what is still waiting.
  void Flush();

 private:
  bool InSight(std::span<const Vertex> vertices) const;

  platform::Gpu& _gpu;
  TextureCache& _textures;
  Rect _screen;
  Rect _sight;
  PictureRef _picture;
  std::vector<platform::Vertex> _waiting;
};

// Clamped and premultiplied.
platform::Rgba ToGpuColor(Color color);
