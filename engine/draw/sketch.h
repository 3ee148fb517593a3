#pragma once

#include <cstdint>
#include <glm/common.hpp>
#include <glm/vec2.hpp>
#include <optional>
#include <span>
#include <vector>

#include "platform/gpu.h"

// A rectangle of whole pixels from the top left of the screen, `max` excluded.
struct PixelBox {
  glm::ivec2 min{0};
  glm::ivec2 max{0};

  bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }
  std::int64_t Area() const { return IsEmpty() ? 0 : std::int64_t{max.x - min.x} * (max.y - min.y); }
  PixelBox Within(const PixelBox& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }
  PixelBox Joined(const PixelBox& other) const { return {glm::min(min, other.min), glm::max(max, other.max)}; }
  bool Overlaps(const PixelBox& other) const { return !Within(other).IsEmpty(); }
  bool Holds(const PixelBox& other) const { return other.IsEmpty() || other.Within(*this) == other; }
  PixelBox Moved(glm::ivec2 by) const { return {min + by, max + by}; }
  platform::ClipRect ToClip() const { return {min, max - min}; }

  bool operator==(const PixelBox&) const = default;
};

// One frame, as it is sent to the GPU: what each draw call paints, in order, over the background. Two sketches tell
// where their frames differ, so that a kept frame can be brought up to date by painting only there.
class Sketch {
 public:
  // Where the world's origin falls on the screen while the world is drawn from a whole pixel, and the pixels of a unit.
  struct Grid {
    glm::vec2 origin{0};
    float scale = 0;
  };

  struct Changes {
    // How far the world has moved since the frame before, in whole pixels; the kept frame is moved first.
    glm::ivec2 move{0};
    std::vector<PixelBox> boxes;
  };

  Sketch() = default;
  Sketch(glm::ivec2 size, platform::Rgba background, std::optional<Grid> grid = std::nullopt)
      : _size(size), _background(background), _grid(grid) {}

  // `identity` stands for the texture's content, and is never given to another; 0 for none. `hides` is where the
  // triangles cover all that is under them. `pieces` counts the vertices of each part that lies apart from the others,
  // so that a change repaints the parts, not all that is between them; none stands for one piece.
  void Add(platform::Texture* texture, std::uint64_t identity, const PixelBox& clip,
           std::span<const platform::Vertex> triangles, const PixelBox& hides = {},
           std::span<const std::size_t> pieces = {});

  // Lets each texture be sampled in the cheapest way that still draws every call of this frame the same.
  void ChooseSampling();

  // Where this frame differs from `before`, in a few boxes that do not overlap much. When both draw the world from a
  // whole pixel at one scale, a call that only moved with the world is no change but where the GPU cuts it turned, and
  // the edge that comes into view is.
  Changes ChangesFrom(const Sketch& before) const;

  // Paints the background and every call that shows in the box, clipped to it. Where the GPU's layer holds the
  // background and the first `layered` calls as painted, the box starts with a copy of the layer instead of them.
  void Paint(platform::Gpu& gpu, const PixelBox& box, std::size_t layered = 0) const;
  // Paints the background and the first `count` calls over the whole screen, for the layer.
  void PaintFirst(platform::Gpu& gpu, std::size_t count) const;
  // The pixels that Paint fills in the box, the background's or the layer's included, counted once for each call that
  // covers them.
  double FilledPixels(const PixelBox& box, std::size_t layered = 0) const;
  // Where the first `count` calls differ from those of `before`, call for call.
  std::vector<PixelBox> DamageFrom(const Sketch& before, std::size_t count) const;
  // How many calls from the first differ from those of `before`, call for call, in no more than `mostPixels` of this
  // frame.
  std::size_t MostlySameFirstCalls(const Sketch& before, std::int64_t mostPixels) const;

  PixelBox Screen() const { return {{0, 0}, _size}; }
  bool MovesByWholePixels() const { return _grid.has_value(); }
  std::size_t Calls() const { return _calls.size(); }

 private:
  struct Call {
    platform::Texture* texture;
    std::uint64_t identity;
    PixelBox clip;
    // Of its pixels, within the clip.
    PixelBox bounds;
    PixelBox hides;
    // The most texels of its texture that it shows to a pixel along either side.
    float texelsAPixel;
    std::size_t first;
    std::size_t count;
    std::size_t firstPart;
    std::size_t parts;
  };

  struct Seen {
    bool background = true;
    // Whether a copy of the layer stands for the background and the calls it holds.
    bool layer = false;
    std::vector<std::size_t> calls;
  };

  // What shows in the box of the calls before `end`: those after the last that hides all of it, less those that a
  // later one hides, and less the first `layered` calls.
  Seen SeenIn(const PixelBox& box, std::size_t layered = 0, std::size_t end = SIZE_MAX) const;
  void PaintSeen(platform::Gpu& gpu, const PixelBox& box, const Seen& seen) const;
  // Whether both frames are the same size over the same background, so that their calls can be compared.
  bool Comparable(const Sketch& other) const { return _size == other._size && _background == other._background; }
  std::span<const platform::Vertex> VerticesOf(const Call& call) const;
  void AddPartsOf(const Call& call, std::vector<PixelBox>& boxes, bool onlyCut = false) const;
  // Whether `theirs`, moved by `move`, paints what `call` does where both frames hold pixels.
  bool Same(const Call& call, const Sketch& other, const Call& theirs, glm::ivec2 move) const;
  // From where the orders part: how many calls of this one, and of `before`, to pass until they meet again.
  std::pair<std::size_t, std::size_t> Detour(const Sketch& before, std::size_t mine, std::size_t theirs,
                                             glm::ivec2 move) const;
  // The whole pixels by which the world moved since `before`, if it moved only by those.
  std::optional<glm::ivec2> MoveFrom(const Sketch& before) const;

  glm::ivec2 _size{0};
  platform::Rgba _background;
  std::optional<Grid> _grid;
  std::vector<Call> _calls;
  std::vector<platform::Vertex> _vertices;
  struct Part {
    PixelBox box;
    // Whether it reaches past the screen, turned: the GPU cuts such triangles where they leave it, at points that do
    // not move by the same whole pixels as the triangles, and so fills other pixels along their edges.
    bool cut;
    // Of the call's vertices.
    std::size_t first;
    std::size_t count;
  };

  // Each call's pieces.
  std::vector<Part> _parts;
};
