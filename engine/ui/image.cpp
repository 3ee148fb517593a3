/*
 * Draws a picture, or a plain colour, in one of two ways. A radial fill that is not full becomes a
 * fan of triangles, with the whole picture spread over the area. Everything else is cut into
 * patches for the full area first and then cropped to the filled part, so a partial fill cuts
 * through the border instead of squeezing it.
 */
#include "engine/ui/image.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/content/fields.h"
#include "engine/draw/painter.h"
#include "engine/ui/align.h"

namespace {

// The smaller ratio wins: a 50 by 50 shape in a 200 by 100 area has ratios of 4 and 2, and comes
// out 100 by 100 in the middle.
Rect FittedInto(const Rect& area, Vec2 shape) {
  const Vec2 ratio = area.Size() / shape;
  return Rect::Around(area.Center(), shape * std::min(ratio.x, ratio.y));
}

// The shares of the whole that a linear fill shows.
Rect FilledShares(Fill fill, float amount) {
  if (fill == Fill::Leftwards) return {{1 - amount, 0}, {1, 1}};
  if (fill == Fill::Upwards) return {{0, 0}, {1, amount}};
  if (fill == Fill::Downwards) return {{0, 1 - amount}, {1, 1}};
  // A full radial fill ends here too, with an amount of 1, and shows the whole.
  return {{0, 0}, {amount, 1}};
}

// A fan around the middle, in shares of the rectangle. With a triangle to each eighth of the turn it misses no corner.
std::vector<Vec2> Sector(float amount, bool clockwise) {
  // Dividing by the longer side pushes the ray out to the square's edge: 0 turns give (0.5, 1),
  // and an eighth clockwise gives the corner (1, 1).
  const auto rim = [clockwise](float turns) {
    const Vec2 ray(std::sin(2 * kPi * turns) * (clockwise ? 1.f : -1.f), std::cos(2 * kPi * turns));
    return 0.5f + 0.5f * ray / std::max(std::abs(ray.x), std::abs(ray.y));
  };
  constexpr float kEighth = 0.125f;
  std::vector<Vec2> corners;
  // The last triangle stops at the amount: 0.3 gives two full eighths and one from 0.25 to 0.3,
  // and 0 gives none.
  for (float from = 0; from < amount; from += kEighth) {
    corners.insert(corners.end(), {Vec2(0.5f), rim(from), rim(std::min(from + kEighth, amount))});
  }
  return corners;
}

struct Patch {
  Rect area;
  Rect uv;
};

// Three by three patches, of which the corners keep their shape. The rim shrinks where there is no room for it.
std::vector<Patch> Patches(const Rect& area, const PictureRef& picture, float borderScale) {
  if (!picture || picture->Border() <= 0) return {{area, {{0, 0}, {1, 1}}}};
  // At most half of either side, so opposite borders meet but never overlap.
  const float rim =
      std::min({picture->Border() * kUiUnitsPerWorldUnit * borderScale, area.Size().x / 2, area.Size().y / 2});
  // Taken from the picture alone, so a rim that had to shrink still shows the whole border, only
  // smaller.
  const Vec2 rimShare = picture->Border() / picture->Bounds().Size();
  const std::array cuts{area.min, area.min + rim, area.max - rim, area.max};
  const std::array uvs{Vec2(0), rimShare, 1.f - rimShare, Vec2(1)};
  std::vector<Patch> patches;
  for (int y = 0; y < 3; ++y) {
    for (int x = 0; x < 3; ++x) {
      patches.push_back({{{cuts[x].x, cuts[y].y}, {cuts[x + 1].x, cuts[y + 1].y}},
                         {{uvs[x].x, uvs[y].y}, {uvs[x + 1].x, uvs[y + 1].y}}});
    }
  }
  return patches;
}

std::optional<Patch> Cropped(const Patch& patch, const Rect& limit) {
  const Rect area{glm::max(patch.area.min, limit.min), glm::min(patch.area.max, limit.max)};
  // This also drops patches without a size, before the division by their size below.
  if (area.Size().x <= 0 || area.Size().y <= 0) return std::nullopt;
  const Rect shares{(area.min - patch.area.min) / patch.area.Size(), (area.max - patch.area.min) / patch.area.Size()};
  return Patch{area, PartOf(patch.uv, shares)};
}

}  // namespace

// NaN fails the comparison and becomes 0.
void Image::SetAmount(float amount) { _amount = amount > 0 ? std::min(amount, 1.f) : 0; }

void Image::Draw(Painter& painter, const Placement& placement) {
  const Rect area = _keepAspect && _picture ? FittedInto(placement.area, _picture->Bounds().Size()) : placement.area;
  const Color color = Tint() * placement.tint;
  if (_amount < 1 && (_fill == Fill::Clockwise || _fill == Fill::Anticlockwise)) {
    std::vector<Painter::Vertex> fan;
    for (const Vec2 share : Sector(_amount, _fill == Fill::Clockwise)) {
      // The same share picks the point in the area and the point in the picture.
      fan.push_back({placement.toScreen * PointIn(area, share), share});
    }
    painter.Triangles(_picture, fan, color);
    return;
  }
  const Rect filled = PartOf(area, FilledShares(_fill, _amount));
  for (const Patch& patch : Patches(area, _picture, _borderScale)) {
    if (const auto part = Cropped(patch, filled))
      painter.Quad(_picture, placement.toScreen, part->area, color, part->uv);
  }
}

void Image::ListFields(Fields& fields) {
  Visual::ListFields(fields);
  fields.Optional("picture", _picture);
  fields.Optional("keepAspect", _keepAspect);
  fields.Optional("borderScale", _borderScale);
  fields.Optional("fill", _fill);
  fields.Optional("amount", _amount);
  // Loading writes the field directly, without the clamping of SetAmount.
  fields.Check(_amount >= 0 && _amount <= 1, "an image's amount goes from 0 to 1");
}
