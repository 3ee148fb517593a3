#pragma once

#include <optional>

#include "engine/scene/component.h"
#include "engine/scene/mount.h"
#include "engine/ui/align.h"

struct Node;

// Gives an object a rectangle inside its parent's; an object without one shares its parent's. The object's local
// position (`at`) is the offset of its pivot from the anchor. Fields:
//   anchor   an Align such as TopLeft (Center), Fill, or [left, bottom, right, top] in shares of the parent
//   pivot    an Align (Center), or [x, y] in shares of itself
//   size     added to the anchors' span; if left out at a point anchor, that of its Image's picture in SVG units
class UiRect : public Component, public Mount {
 public:
  static constexpr Rect kFill{{0, 0}, {1, 1}};

  const Rect& Anchors() const { return _anchors.shares; }
  void SetAnchors(Rect shares) { _anchors.shares = shares; }
  void SetAnchor(Vec2 share) { SetAnchors({share, share}); }
  Vec2 Pivot() const { return _pivot.shares.min; }
  void SetPivot(Vec2 share) { _pivot.shares = {share, share}; }
  // What it adds to the anchors' span; Area().Size() is the result.
  Vec2 Size() const;
  void SetSize(Vec2 size) { _size = size; }

  // Moves the pivot and leaves the rectangle where it is.
  void MovePivot(Vec2 share);

  Place Where() const override;
  Rect Area() const override;
  void ListFields(Fields& fields) override;

 private:
  struct Shares {
    Rect shares{Vec2(0.5f), Vec2(0.5f)};
  };
  friend void Parse(const Node& node, Object* from, Shares& value);

  // Where it lies in the parent before its offset.
  Rect Slot() const;

  Shares _anchors;
  Shares _pivot;
  std::optional<Vec2> _size;
};
