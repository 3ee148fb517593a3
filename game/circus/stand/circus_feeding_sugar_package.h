#pragma once

#include "engine/scene/component.h"
#include "game/circus/stand/stand_order.h"

class Animator;

// Coloured sugar for the candy-floss maker.
// Fields: `packageColor`; `tint`; `grains`, an animator with the state "drop" on the sprite of the falling sugar.
class CircusFeedingSugarPackage : public Component {
 public:
  CircusFeedingSugar PackageColor() const { return _packageColor; }
  Color Tint() const { return _tint; }

  // Flies to a point, tips some sugar out there, and comes back.
  void PlaySpreadAnim(Vec2 point, const Action& onSpread);

  void ListFields(Fields& fields) override;

 private:
  void OnCreate() override;

  CircusFeedingSugar _packageColor{};
  Color _tint;
  Handle<Animator> _grains;

  Vec2 _startPos{};
};
