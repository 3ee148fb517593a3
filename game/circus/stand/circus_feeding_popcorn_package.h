#pragma once

#include "engine/scene/component.h"
#include "game/circus/stand/stand_order.h"

class Particles;

// An empty package under its chute of the popcorn machine.
// Fields: `packageColor`; `cover`, which shuts the chute; `cornParts`, the popcorn that rises inside; `cornDrop`.
class CircusFeedingPopcornPackage : public Component {
 public:
  CircusFeedingPopCorn PackageColor() const { return _packageColor; }

  // The cover slides between two local heights.
  void Fill(float coverClosedY, float coverOpenY, const Action& onFilled);

  void ListFields(Fields& fields) override;

 private:
  CircusFeedingPopCorn _packageColor{};
  Handle<Object> _cover;
  Handle<Object> _cornParts;
  Handle<Particles> _cornDrop;
};
