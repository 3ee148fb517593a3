#include "engine/draw/gpu_painter.h"

#include <cmath>

#include "engine/draw/texture_cache.h"

namespace {

std::uint8_t ToByte(float share) { return static_cast<std::uint8_t>(std::clamp(ToInt(share * 255 + 0.5f), 0, 255)); }

glm::ivec2 ToPixel(Vec2 point) { return {ToInt(std::round(point.x)), ToInt(std::round(point.y))}; }

// The GPU's grid: a 256th of a pixel.
constexpr float kSubpixels = 256;

// A strip of a picture in its uv, cut to the part of the picture that is drawn.
Rect StripIn(const platform::Strip& strip, glm::ivec2 size, const Rect& uv) {
  const Vec2 texels(size);
  const Rect whole{{static_cast<float>(strip.left) / texels.x, 1 - static_cast<float>(strip.bottom) / texels.y},
                   {static_cast<float>(strip.right) / texels.x, 1 - static_cast<float>(strip.top) / texels.y}};
  return {glm::max(whole.min, uv.min), glm::min(whole.max, uv.max)};
}

// The pixels that an upright quad covers whole, with one to spare on each side for the GPU's rounding.
PixelBox Covered(const Matrix& toScreen, const Rect& area, float screenHeight) {
  if (toScreen.x.y != 0 || toScreen.y.x != 0) return {};
  const Rect placed = toScreen * area;
  return {{ToInt(std::ceil(placed.min.x)) + 1, ToInt(std::ceil(screenHeight - placed.max.y)) + 1},
          {ToInt(std::floor(placed.max.x)) - 1, ToInt(std::floor(screenHeight - placed.min.y)) - 1}};
}

bool IsEmpty(const Rect& rect) { return !(rect.max.x > rect.min.x && rect.max.y > rect.min.y); }

// Where a neighbour's sides meet an edge from `from` to `to`, in order, with the ends.
std::vector<float> EdgeStops(float from, float to, const std::optional<Rect>& neighbour) {
  std::vector<float> stops{from};
  if (neighbour) {
    for (const float side : {neighbour->min.x, neighbour->max.x}) {
      if (side > std::min(from, to) && side < std::max(from, to)) stops.push_back(side);
    }
    if (stops.size() == 3 && (stops[2] - stops[1]) * (to - from) < 0) std::swap(stops[1], stops[2]);
  }
  stops.push_back(to);
  return stops;
}

}  // namespace

platform::Rgba ToGpuColor(Color color) {
  return platform::Premultiplied({ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)});
}

GpuPainter::GpuPainter(TextureCache& textures, Sketch& sketch, Vec2 screenSize)
    : _textures(textures), _sketch(sketch), _screen{{0, 0}, screenSize}, _sight(_screen), _clip(sketch.Screen()) {}

void GpuPainter::Triangles(const PictureRef& picture, std::span<const Vertex> vertices, Color color) {
  Add(picture, vertices, color, {}, {});
}

void GpuPainter::Add(const PictureRef& picture, std::span<const Vertex> vertices, Color color, const PixelBox& hides,
                     std::span<const std::size_t> pieces) {
  const platform::Rgba tint = ToGpuColor(color);
  if (tint.a == 0 || !InSight(vertices)) return;
  const TextureCache::Shown shown = picture ? _textures.Find(picture) : TextureCache::Shown{};
  if (picture && !shown.texture) return;
  _converted.clear();
  for (const Vertex& vertex : vertices) {
    // SDL refuses the whole call for a coordinate that rounding has pushed past the edge.
    const Vec2 uv = glm::clamp(vertex.uv, 0.f, 1.f);
    _converted.push_back({Placed({vertex.position.x, _screen.max.y - vertex.position.y}), tint, {uv.x, 1 - uv.y}});
  }
  _sketch.Add(shown.texture, shown.identity, _clip, _converted, tint.a == 255 ? hides.Within(_clip) : PixelBox{},
              pieces);
}

// Each strip of the picture's shape is a fan around its middle. Its top and bottom edges stop where the sides of the
// strips above and below meet them, so that neighbours share every edge and no pixel falls between them.
void GpuPainter::Quad(const PictureRef& picture, const Matrix& toScreen, const Rect& area, Color color,
                      const Rect& uv) {
  const platform::Texture* texture = picture ? _textures.Find(picture).texture : nullptr;
  const platform::Strip whole{0, texture ? texture->Size().y : 0, 0, texture ? texture->Size().x : 0};
  if (!texture || (texture->Shape().size() == 1 && texture->Shape()[0] == whole) || IsEmpty(uv)) {
    const PixelBox hides = texture && texture->IsOpaque() ? Covered(toScreen, area, _screen.max.y) : PixelBox{};
    Add(picture, QuadTriangles(toScreen, area, uv), color, hides, {});
    return;
  }
  const std::vector<platform::Strip>& shape = texture->Shape();
  const auto part = [&](std::size_t index, int sharedRow, bool below) -> std::optional<Rect> {
    if (index >= shape.size() || (below ? shape[index].top : shape[index].bottom) != sharedRow) return std::nullopt;
    const Rect strip = StripIn(shape[index], texture->Size(), uv);
    return IsEmpty(strip) ? std::nullopt : std::optional(strip);
  };
  const auto place = [&](Vec2 point) {
    return Vertex{toScreen * (area.min + (point - uv.min) / uv.Size() * area.Size()), point};
  };
  _shaped.clear();
  _pieces.clear();
  for (std::size_t i = 0; i < shape.size(); ++i) {
    const Rect strip = StripIn(shape[i], texture->Size(), uv);
    if (IsEmpty(strip)) continue;
    std::vector<Vertex> rim;
    for (const float x : EdgeStops(strip.min.x, strip.max.x, part(i - 1, shape[i].top, false))) {
      rim.push_back(place({x, strip.max.y}));
    }
    for (const float x : EdgeStops(strip.max.x, strip.min.x, part(i + 1, shape[i].bottom, true))) {
      rim.push_back(place({x, strip.min.y}));
    }
    const Vertex middle = place(strip.Center());
    _pieces.push_back(3 * rim.size());
    for (std::size_t k = 0; k < rim.size(); ++k)
      _shaped.insert(_shaped.end(), {middle, rim[k], rim[(k + 1) % rim.size()]});
  }
  Add(picture, _shaped, color, {}, _pieces);
}

void GpuPainter::Clip(std::optional<Rect> area) {
  const Rect wanted = area.value_or(_screen);
  _sight = {glm::clamp(wanted.min, _screen.min, _screen.max), glm::clamp(wanted.max, _screen.min, _screen.max)};
  _clip = {ToPixel({_sight.min.x, _screen.max.y - _sight.max.y}),
           ToPixel({_sight.max.x, _screen.max.y - _sight.min.y})};
}

// While the world moves by whole pixels, a vertex on the GPU's grid that moved with it has exactly the same fraction as
// before, and so fills exactly the moved pixels; the sums that place it would round differently at another place.
Vec2 GpuPainter::Placed(Vec2 point) const {
  return _sketch.MovesByWholePixels() ? glm::round(point * kSubpixels) / kSubpixels : point;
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
