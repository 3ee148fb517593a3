#pragma once

#include "engine/base/enum.h"
#include "engine/scene/component.h"

namespace Mirel {

// Places its object once, by an edge or the centre of what the camera sees. Fields: `hAlign`, `vAlign`, `xOffset`,
// `yOffset`, `relative` (centerRelative both ways), `awakeApply` (true: when it is created; false: when it starts).
class Alignment : public Component {
 public:
  // With centerRelative the offset is a share of the way from the centre to the edge; otherwise it is in world units.
  enum class vAlignment { none, top, center, bottom, centerRelative };
  enum class hAlignment { none, left, center, right, centerRelative };
  BOOST_DESCRIBE_NESTED_ENUM(vAlignment, none, top, center, bottom, centerRelative)
  BOOST_DESCRIBE_NESTED_ENUM(hAlignment, none, left, center, right, centerRelative)

  static Vec2 CalculatePosition(Vec2 current, const Rect& view, hAlignment horizontal, vAlignment vertical,
                                Vec2 offset);
  static Vec2 CalculateOffsetForPosition(Vec2 position, const Rect& view, hAlignment horizontal, vAlignment vertical);

  void SetAlignment();
  // Turns to centerRelative, with the offsets that keep the object where it is.
  void GetRelativePosition();

  void ListFields(Fields& fields) override;

 protected:
  // The part of the world that it aligns to.
  virtual Rect View(const Camera& camera) const;

 private:
  void OnCreate() override;
  void OnStart() override;

  bool _awakeApply = true;
  bool _relative = false;
  vAlignment _vAlign = vAlignment::none;
  hAlignment _hAlign = hAlignment::none;
  Vec2 _offset{};
};

}  // namespace Mirel
