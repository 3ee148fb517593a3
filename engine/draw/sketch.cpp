#include "engine/draw/sketch.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <unordered_map>

namespace {

// Painting a few boxes costs little more than one for each; many would cost more in calls than they save in pixels.
constexpr std::size_t kMostBoxes = 16;
// How far the orders of two frames are searched for where they meet again.
constexpr std::size_t kLongestDetour = 12;

using Polygon = std::vector<glm::vec2>;

// The part of a convex polygon on the side of a line where `inside` holds.
template <class Inside, class Crossing>
Polygon Cut(const Polygon& polygon, Inside inside, Crossing crossing) {
  Polygon kept;
  for (std::size_t i = 0; i < polygon.size(); ++i) {
    const glm::vec2 from = polygon[i];
    const glm::vec2 to = polygon[(i + 1) % polygon.size()];
    if (inside(from)) kept.push_back(from);
    if (inside(from) != inside(to)) kept.push_back(crossing(from, to));
  }
  return kept;
}

double ClippedArea(const std::array<glm::vec2, 3>& triangle, const PixelBox& box) {
  Polygon polygon(triangle.begin(), triangle.end());
  for (int axis = 0; axis < 2; ++axis) {
    for (const bool low : {true, false}) {
      const float edge = static_cast<float>(low ? box.min[axis] : box.max[axis]);
      const auto inside = [=](glm::vec2 point) { return low ? point[axis] >= edge : point[axis] <= edge; };
      const auto crossing = [=](glm::vec2 from, glm::vec2 to) {
        return glm::mix(from, to, (edge - from[axis]) / (to[axis] - from[axis]));
      };
      polygon = Cut(polygon, inside, crossing);
    }
  }
  double twice = 0;
  for (std::size_t i = 0; i < polygon.size(); ++i) {
    const glm::vec2 a = polygon[i];
    const glm::vec2 b = polygon[(i + 1) % polygon.size()];
    twice += static_cast<double>(a.x) * b.y - static_cast<double>(b.x) * a.y;
  }
  return std::abs(twice) / 2;
}

PixelBox BoundsOf(std::span<const platform::Vertex> vertices) {
  glm::vec2 low = vertices[0].position;
  glm::vec2 high = low;
  for (const platform::Vertex& vertex : vertices) {
    low = glm::min(low, vertex.position);
    high = glm::max(high, vertex.position);
  }
  // A pixel is drawn when its centre is inside; one more on each side allows for the GPU's rounding.
  return {glm::ivec2(glm::floor(low)) - 1, glm::ivec2(glm::ceil(high)) + 1};
}

// What a frame moved by `move` leaves empty: a strip at a side for each way it moved.
std::vector<PixelBox> EdgesComingIntoView(const PixelBox& screen, glm::ivec2 move) {
  std::vector<PixelBox> edges;
  for (int axis = 0; axis < 2; ++axis) {
    if (move[axis] == 0) continue;
    PixelBox edge = screen;
    if (move[axis] > 0) edge.max[axis] = std::min(screen.max[axis], screen.min[axis] + move[axis]);
    if (move[axis] < 0) edge.min[axis] = std::max(screen.min[axis], screen.max[axis] + move[axis]);
    edges.push_back(edge);
  }
  return edges;
}

// The most texels that the triangles show to a pixel along either side of the screen, summed over the texture's sides:
// no GPU measures the scale as larger.
float TexelsAPixel(std::span<const platform::Vertex> triangles, glm::ivec2 textureSize) {
  float most = 0;
  for (std::size_t i = 0; i + 2 < triangles.size(); i += 3) {
    const glm::vec2 across = triangles[i + 1].position - triangles[i].position;
    const glm::vec2 down = triangles[i + 2].position - triangles[i].position;
    const float area = across.x * down.y - across.y * down.x;
    // It covers no pixel.
    if (std::abs(area) < 1e-3f) continue;
    const glm::vec2 texels(textureSize);
    const glm::vec2 texelsAcross = (triangles[i + 1].uv - triangles[i].uv) * texels;
    const glm::vec2 texelsDown = (triangles[i + 2].uv - triangles[i].uv) * texels;
    const glm::vec2 alongX = (texelsAcross * down.y - texelsDown * across.y) / area;
    const glm::vec2 alongY = (texelsDown * across.x - texelsAcross * down.x) / area;
    most = std::max({most, std::abs(alongX.x) + std::abs(alongX.y), std::abs(alongY.x) + std::abs(alongY.y)});
  }
  return most;
}

// Whether each side of the texture runs along a side of the screen in every triangle.
bool IsUpright(std::span<const platform::Vertex> triangles) {
  for (std::size_t i = 0; i + 2 < triangles.size(); i += 3) {
    const glm::vec2 across = triangles[i + 1].position - triangles[i].position;
    const glm::vec2 down = triangles[i + 2].position - triangles[i].position;
    const glm::vec2 uvAcross = triangles[i + 1].uv - triangles[i].uv;
    const glm::vec2 uvDown = triangles[i + 2].uv - triangles[i].uv;
    // How u and v change along x and y, times the triangle's area, which does not change whether they are zero.
    const glm::vec2 alongX = uvAcross * down.y - uvDown * across.y;
    const glm::vec2 alongY = uvDown * across.x - uvAcross * down.x;
    const bool straight = alongX.y == 0 && alongY.x == 0;
    const bool quarterTurned = alongX.x == 0 && alongY.y == 0;
    if (!straight && !quarterTurned) return false;
  }
  return true;
}

// Joins boxes that cost no more painted together, then the closest until few are left.
std::vector<PixelBox> Merged(std::vector<PixelBox> boxes) {
  const auto growth = [](const PixelBox& a, const PixelBox& b) { return a.Joined(b).Area() - a.Area() - b.Area(); };
  for (bool joined = true; joined;) {
    joined = false;
    for (std::size_t i = 0; i < boxes.size() && !joined; ++i) {
      for (std::size_t j = i + 1; j < boxes.size() && !joined; ++j) {
        if (growth(boxes[i], boxes[j]) > 0) continue;
        boxes[i] = boxes[i].Joined(boxes[j]);
        boxes.erase(boxes.begin() + static_cast<std::ptrdiff_t>(j));
        joined = true;
      }
    }
  }
  while (boxes.size() > kMostBoxes) {
    std::pair<std::size_t, std::size_t> best{0, 1};
    for (std::size_t i = 0; i < boxes.size(); ++i) {
      for (std::size_t j = i + 1; j < boxes.size(); ++j) {
        if (growth(boxes[i], boxes[j]) < growth(boxes[best.first], boxes[best.second])) best = {i, j};
      }
    }
    boxes[best.first] = boxes[best.first].Joined(boxes[best.second]);
    boxes.erase(boxes.begin() + static_cast<std::ptrdiff_t>(best.second));
  }
  return boxes;
}

}  // namespace

void Sketch::Add(platform::Texture* texture, std::uint64_t identity, const PixelBox& clip,
                 std::span<const platform::Vertex> triangles, const PixelBox& hides,
                 std::span<const std::size_t> pieces) {
  if (triangles.empty()) return;
  const PixelBox bounds = BoundsOf(triangles).Within(clip).Within(Screen());
  if (bounds.IsEmpty()) return;
  const std::size_t firstPart = _parts.size();
  const auto addPart = [&](std::size_t start, std::size_t count) {
    const PixelBox whole = BoundsOf(triangles.subspan(start, count));
    const PixelBox part = whole.Within(bounds);
    if (!part.IsEmpty()) _parts.push_back({part, !Screen().Holds(whole), start, count});
  };
  std::size_t start = 0;
  for (const std::size_t count : pieces) {
    addPart(start, count);
    start += count;
  }
  if (pieces.empty()) addPart(0, triangles.size());
  // Only what is turned is cut differently; without a texture, nothing tells whether it is.
  const std::span<Part> parts = std::span(_parts).subspan(firstPart);
  if (std::ranges::any_of(parts, &Part::cut) && texture && IsUpright(triangles)) {
    for (Part& part : parts) part.cut = false;
  }
  const float texelsAPixel = texture ? TexelsAPixel(triangles, texture->Size()) : 0;
  _calls.push_back({texture, identity, clip, bounds, hides.Within(bounds), texelsAPixel, _vertices.size(),
                    triangles.size(), firstPart, _parts.size() - firstPart});
  _vertices.insert(_vertices.end(), triangles.begin(), triangles.end());
}

void Sketch::ChooseSampling() {
  std::unordered_map<platform::Texture*, float> most;
  for (const Call& call : _calls) {
    if (call.texture) most[call.texture] = std::max(most[call.texture], call.texelsAPixel);
  }
  for (const auto& [texture, texelsAPixel] : most) texture->ChooseSampling(texelsAPixel);
}

void Sketch::AddPartsOf(const Call& call, std::vector<PixelBox>& boxes, bool onlyCut) const {
  for (const Part& part : std::span(_parts).subspan(call.firstPart, call.parts)) {
    if (part.cut || !onlyCut) boxes.push_back(part.box);
  }
}

std::span<const platform::Vertex> Sketch::VerticesOf(const Call& call) const {
  return std::span(_vertices).subspan(call.first, call.count);
}

bool Sketch::Same(const Call& call, const Sketch& other, const Call& theirs, glm::ivec2 move) const {
  if (call.identity != theirs.identity || call.count != theirs.count) return false;
  const std::span<const platform::Vertex> mine = VerticesOf(call);
  const std::span<const platform::Vertex> their = other.VerticesOf(theirs);
  if (move == glm::ivec2(0)) {
    return call.clip == theirs.clip && std::memcmp(mine.data(), their.data(), mine.size_bytes()) == 0;
  }
  // Only where the moved frame holds pixels: the edge that comes into view is painted anyway.
  const PixelBox kept = Screen().Within(Screen().Moved(move));
  if (call.clip.Within(kept) != theirs.clip.Moved(move).Within(kept)) return false;
  return std::ranges::equal(mine, their, [&](const platform::Vertex& a, const platform::Vertex& b) {
    return a.position == b.position + glm::vec2(move) && a.color == b.color && a.uv == b.uv;
  });
}

std::optional<glm::ivec2> Sketch::MoveFrom(const Sketch& before) const {
  if (!_grid || !before._grid || _grid->scale != before._grid->scale) return std::nullopt;
  const glm::vec2 move = _grid->origin - before._grid->origin;
  if (move != glm::round(move)) return std::nullopt;
  return glm::ivec2(move);
}

std::pair<std::size_t, std::size_t> Sketch::Detour(const Sketch& before, std::size_t mine, std::size_t theirs,
                                                   glm::ivec2 move) const {
  const std::size_t count = _calls.size() - mine;
  const std::size_t theirCount = before._calls.size() - theirs;
  for (std::size_t steps = 1; steps <= kLongestDetour; ++steps) {
    for (std::size_t added = 0; added <= steps; ++added) {
      const std::size_t removed = steps - added;
      if (added < count && removed < theirCount &&
          Same(_calls[mine + added], before, before._calls[theirs + removed], move)) {
        return {added, removed};
      }
    }
  }
  // A change in the same place, or one too large to follow.
  return {std::min<std::size_t>(count, 1), std::min<std::size_t>(theirCount, 1)};
}

Sketch::Changes Sketch::ChangesFrom(const Sketch& before) const {
  if (!Comparable(before)) return {.boxes = {Screen()}};
  const glm::ivec2 move = MoveFrom(before).value_or(glm::ivec2(0));
  std::vector<PixelBox> changed;
  std::vector<PixelBox> gone;
  // Walks both orders side by side. Where they part, the nearest call of one that the other has again is where they
  // meet, so that a call that comes or goes costs only its own pixels.
  std::size_t mine = 0;
  std::size_t theirs = 0;
  while (mine < _calls.size() || theirs < before._calls.size()) {
    if (mine < _calls.size() && theirs < before._calls.size() &&
        Same(_calls[mine], before, before._calls[theirs], move)) {
      if (move != glm::ivec2(0)) {
        AddPartsOf(_calls[mine], changed, true);
        before.AddPartsOf(before._calls[theirs], gone, true);
      }
      ++mine;
      ++theirs;
      continue;
    }
    const auto [added, removed] = Detour(before, mine, theirs, move);
    for (std::size_t end = mine + added; mine < end; ++mine) AddPartsOf(_calls[mine], changed);
    for (std::size_t end = theirs + removed; theirs < end; ++theirs) before.AddPartsOf(before._calls[theirs], gone);
  }
  // What went is seen where the moved frame shows it.
  for (const PixelBox& box : gone) changed.push_back(box.Moved(move).Within(Screen()));
  for (const PixelBox& edge : EdgesComingIntoView(Screen(), move)) changed.push_back(edge);
  std::erase_if(changed, [](const PixelBox& box) { return box.IsEmpty(); });
  Changes changes{move, Merged(std::move(changed))};
  // Painted whole, the frame need not be moved first.
  if (std::ranges::any_of(changes.boxes, [&](const PixelBox& box) { return box.Holds(Screen()); })) {
    changes = {.boxes = {Screen()}};
  }
  return changes;
}

Sketch::Seen Sketch::SeenIn(const PixelBox& box, std::size_t layered, std::size_t end) const {
  end = std::min(end, _calls.size());
  std::vector<std::size_t> hiders;
  for (std::size_t i = 0; i < end; ++i) {
    if (_calls[i].hides.Overlaps(box)) hiders.push_back(i);
  }
  Seen seen;
  std::size_t first = 0;
  for (auto hider = hiders.rbegin(); hider != hiders.rend(); ++hider) {
    if (!_calls[*hider].hides.Holds(box)) continue;
    first = *hider;
    seen.background = false;
    break;
  }
  for (std::size_t i = first; i < end; ++i) {
    const PixelBox part = _calls[i].bounds.Within(box);
    if (part.IsEmpty()) continue;
    const auto hidden = [&](std::size_t hider) { return hider > i && _calls[hider].hides.Holds(part); };
    if (std::ranges::none_of(hiders, hidden)) seen.calls.push_back(i);
  }
  if (layered > 0 && (seen.background || (!seen.calls.empty() && seen.calls.front() < layered))) {
    seen.background = false;
    seen.layer = true;
    std::erase_if(seen.calls, [layered](std::size_t index) { return index < layered; });
  }
  return seen;
}

void Sketch::Paint(platform::Gpu& gpu, const PixelBox& box, std::size_t layered) const {
  PaintSeen(gpu, box, SeenIn(box, layered));
}

void Sketch::PaintFirst(platform::Gpu& gpu, std::size_t count) const {
  // As they show with nothing above them: a later call that hides some of them does not hide them in the layer.
  PaintSeen(gpu, Screen(), SeenIn(Screen(), 0, count));
}

std::vector<PixelBox> Sketch::DamageFrom(const Sketch& before, std::size_t count) const {
  if (!Comparable(before) || _calls.size() < count || before._calls.size() < count) return {Screen()};
  std::vector<PixelBox> damage;
  for (std::size_t i = 0; i < count; ++i) {
    if (Same(_calls[i], before, before._calls[i], glm::ivec2(0))) continue;
    AddPartsOf(_calls[i], damage);
    before.AddPartsOf(before._calls[i], damage);
  }
  return damage;
}

std::size_t Sketch::MostlySameFirstCalls(const Sketch& before, std::int64_t mostPixels) const {
  if (!Comparable(before)) return 0;
  std::int64_t pixels = 0;
  for (std::size_t i = 0; i < _calls.size(); ++i) {
    if (i >= before._calls.size()) return i;
    if (Same(_calls[i], before, before._calls[i], glm::ivec2(0))) continue;
    for (const Part& part : std::span(_parts).subspan(_calls[i].firstPart, _calls[i].parts)) pixels += part.box.Area();
    if (pixels > mostPixels) return i;
  }
  return _calls.size();
}

void Sketch::PaintSeen(platform::Gpu& gpu, const PixelBox& box, const Seen& seen) const {
  if (seen.layer) {
    gpu.CopyLayer(box.ToClip());
  } else if (seen.background) {
    gpu.Fill(box.ToClip(), _background);
  }
  std::optional<PixelBox> clip;
  const platform::Texture* texture = nullptr;
  std::vector<platform::Vertex> waiting;
  const auto send = [&] {
    if (!waiting.empty()) gpu.Draw(texture, waiting);
    waiting.clear();
  };
  for (const std::size_t index : seen.calls) {
    const Call& call = _calls[index];
    const PixelBox within = call.clip.Within(box);
    if (within != clip || call.texture != texture) {
      send();
      if (within != clip) gpu.Clip(within.ToClip());
      clip = within;
      texture = call.texture;
    }
    // Only the pieces that reach into the box: the GPU would spend as long on the others only to find them outside.
    const std::span<const platform::Vertex> vertices = VerticesOf(call);
    for (const Part& part : std::span(_parts).subspan(call.firstPart, call.parts)) {
      if (!part.box.Overlaps(box)) continue;
      const auto piece = vertices.subspan(part.first, part.count);
      waiting.insert(waiting.end(), piece.begin(), piece.end());
    }
  }
  send();
}

double Sketch::FilledPixels(const PixelBox& box, std::size_t layered) const {
  const Seen seen = SeenIn(box, layered);
  double filled = seen.background || seen.layer ? static_cast<double>(box.Area()) : 0;
  for (const std::size_t index : seen.calls) {
    const Call& call = _calls[index];
    const PixelBox within = call.clip.Within(box);
    const std::span<const platform::Vertex> vertices = VerticesOf(call);
    for (std::size_t i = 0; i + 2 < vertices.size(); i += 3) {
      filled += ClippedArea({vertices[i].position, vertices[i + 1].position, vertices[i + 2].position}, within);
    }
  }
  return filled;
}
