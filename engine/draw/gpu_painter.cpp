#include "engine/draw/gpu_painter.h"

#include <cmath>

#include "engine/draw/texture_cache.h"

namespace {

std::uint8_t ToByte(float share) { return static_cast<std::uint8_t>(std::clamp(ToInt(share * 255 + 0.5f), 0, 255)); }

glm::ivec2 ToPixel(Vec2 point) { return {ToInt(std::round(point.x)), ToInt(std::round(point.y))}; }

}  // namespace

platform::Rgba ToGpuColor(Color color) {
  return platform::Premultiplied({ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)});
}

GpuPainter::GpuPainter(platform::Gpu& gpu, TextureCache& textures, Vec2 screenSize)
    : _gpu(gpu), _textures(textures), _screen{{0, 0}, screenSize}, _sight(_screen) {}

void GpuPainter::Triangles(const PictureRef& picture, std::span<const Vertex> vertices, Color color) {
  const platform::Rgba tint = ToGpuColor(color);
  if (tint.a == 0 || !InSight(vertices)) return;
  if (picture != _picture) {
    Flush();
    _picture = picture;
  }
  for (const Vertex& vertex : vertices) {
    // SDL refuses the whole call for a coordinate that rounding has pushed past the edge.
    const Vec2 uv = glm::clamp(vertex.uv, 0.f, 1.f);
    _waiting.push_back({{vertex.position.x, _screen.max.y - vertex.position.y}, tint, {uv.x, 1 - uv.y}});
  }
}

void GpuPainter::Clip(std::optional<Rect> area) {
  Flush();
  const Rect wanted = area.value_or(_screen);
  _sight = {glm::clamp(wanted.min, _screen.min, _screen.max), glm::clamp(wanted.max, _screen.min, _screen.max)};
  const glm::ivec2 topLeft = ToPixel({_sight.min.x, _screen.max.y - _sight.max.y});
  const glm::ivec2 bottomRight = ToPixel({_sight.max.x, _screen.max.y - _sight.min.y});
  _gpu.Clip(platform::ClipRect{topLeft, bottomRight - topLeft});
}

void GpuPainter::Flush() {
  if (_waiting.empty()) return;
  const platform::Texture* texture = _picture ? _textures.Find(_picture) : nullptr;
  if (texture || !_picture) _gpu.Draw(texture, _waiting);
  _waiting.clear();
}

bool GpuPainter::InSight(std::span<const Vertex> vertices) const {
  if (vertices.empty()) return false;
  Rect bounds{vertices[0].position, vertices[0].position};
  for (const Vertex& vertex : vertices) {
    if (!std::isfinite(vertex.position.x + vertex.position.y)) return false;
    bounds = bounds.Including(vertex.position);
  }
  return bounds.Overlaps(_sight);
}
