#include <algorithm>

#include "platform/texture.h"

namespace platform {
namespace {

// Enough strips to follow a round outline, few enough to keep the vertices of a sprite cheap.
constexpr int kMostStrips = 16;
constexpr int kLeastStripRows = 16;
// A shape that saves less than this share of the picture's area is not worth its vertices.
constexpr double kLeastSaving = 0.1;

struct Extent {
  int first;
  int last;
};

// The first and the last column with some alpha, of each row; first > last for an empty one.
std::vector<Extent> RowExtents(std::span<const Rgba> pixels, glm::ivec2 size) {
  std::vector<Extent> rows(size.y, {size.x, -1});
  for (int y = 0; y < size.y; ++y) {
    const Rgba* row = pixels.data() + static_cast<std::ptrdiff_t>(y) * size.x;
    int x = 0;
    while (x < size.x && row[x].a == 0) ++x;
    if (x == size.x) continue;
    int last = size.x - 1;
    while (row[last].a == 0) --last;
    rows[y] = {x, last};
  }
  return rows;
}

std::int64_t Area(const Strip& strip) { return std::int64_t{strip.bottom - strip.top} * (strip.right - strip.left); }

}  // namespace

std::vector<Strip> ShapeOf(std::span<const Rgba> pixels, glm::ivec2 size, int margin) {
  if (size.x <= 0 || size.y <= 0) return {};
  const std::vector<Extent> rows = RowExtents(pixels, size);
  const int height = std::max(kLeastStripRows, (size.y + kMostStrips - 1) / kMostStrips);
  std::vector<Strip> strips;
  for (int top = 0; top < size.y; top += height) {
    const int bottom = std::min(top + height, size.y);
    Extent reach{size.x, -1};
    for (int y = std::max(0, top - margin); y < std::min(size.y, bottom + margin); ++y) {
      reach = {std::min(reach.first, rows[y].first), std::max(reach.last, rows[y].last)};
    }
    if (reach.first > reach.last) continue;
    const Strip strip{top, bottom, std::max(0, reach.first - margin), std::min(size.x, reach.last + 1 + margin)};
    Strip* above = strips.empty() ? nullptr : &strips.back();
    if (above && above->bottom == top && above->left == strip.left && above->right == strip.right) {
      above->bottom = bottom;
    } else {
      strips.push_back(strip);
    }
  }
  std::int64_t kept = 0;
  for (const Strip& strip : strips) kept += Area(strip);
  const Strip whole{0, size.y, 0, size.x};
  if (!strips.empty() && static_cast<double>(kept) > (1 - kLeastSaving) * static_cast<double>(Area(whole))) {
    return {whole};
  }
  return strips;
}

}  // namespace platform
